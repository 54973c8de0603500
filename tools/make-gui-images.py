#!/usr/bin/env python3
"""Writes the pictures of the GUI archive into resources/gui/ (Python standard library only).

Each picture is drawn from a small character map: '.' is pure red (255, 0, 0), the colour the
program treats as transparent; the other characters name colours of the program's palette.
Run it again after changing a map: python3 tools/make-gui-images.py [output directory]
"""

import math
import os
import struct
import sys

RED = (255, 0, 0)
NAVY = (0, 0, 102)
WHITE = (255, 255, 255)
LAVENDER = (213, 214, 234)
LILAC = (155, 155, 205)
YELLOW = (255, 254, 48)
PINK = (222, 42, 141)

PALETTE = {
    '.': RED,
    'W': WHITE,
    'N': NAVY,
    'L': LAVENDER,
    'P': PINK,
    'Y': YELLOW,
    'G': (0, 128, 0),
    'B': (60, 60, 160),
}


def write_bmp(path, width, height, pixel):
    """A 24-bit uncompressed BMP; pixel(x, y) gives (r, g, b) with y from the top."""
    row = (width * 3 + 3) & ~3
    size = 54 + row * height
    with open(path, 'wb') as out:
        out.write(b'BM' + struct.pack('<IHHI', size, 0, 0, 54))
        out.write(struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, row * height,
                              2835, 2835, 0, 0))
        for y in range(height - 1, -1, -1):
            line = bytearray()
            for x in range(width):
                r, g, b = pixel(x, y)
                line += bytes((b, g, r))
            line += b'\0' * (row - width * 3)
            out.write(line)


def from_map(rows, ink=None):
    """A picture from a character map; ink replaces the colour of '#'."""
    height = len(rows)
    width = max(len(r) for r in rows)
    colours = dict(PALETTE)
    if ink:
        colours['#'] = ink

    def pixel(x, y):
        row = rows[y]
        return colours[row[x]] if x < len(row) else RED
    return width, height, pixel


GLYPHS = {
    'arrwleft.bmp': (NAVY, [
        '....#....',
        '...##....',
        '..#######',
        '.########',
        '..#######',
        '...##....',
        '....#....',
    ]),
    'percsign.bmp': (NAVY, [
        '.##....#',
        '#..#..#.',
        '.##..#..',
        '....#...',
        '...#....',
        '..#..##.',
        '.#..#..#',
        '#....##.',
    ]),
    'opentask.bmp': (WHITE, [
        '#......',
        '###....',
        '#####..',
        '#######',
        '#####..',
        '###....',
        '#......',
    ]),
    'done.bmp': (YELLOW, [
        '.......##',
        '......##.',
        '.....##..',
        '##..##...',
        '.####....',
        '..##.....',
    ]),
    'menuline.bmp': (WHITE, ['#.']),
    'cancel.bmp': (NAVY, [
        '##......##',
        '.##....##.',
        '..##..##..',
        '...####...',
        '....##....',
        '...####...',
        '..##..##..',
        '.##....##.',
        '##......##',
    ]),
    'previous.bmp': (NAVY, [
        '....##',
        '...##.',
        '..##..',
        '.##...',
        '##....',
        '.##...',
        '..##..',
        '...##.',
        '....##',
    ]),
    'next.bmp': (NAVY, [
        '##....',
        '.##...',
        '..##..',
        '...##.',
        '....##',
        '...##.',
        '..##..',
        '.##...',
        '##....',
    ]),
    'quit.bmp': (LAVENDER, [
        '..######..',
        '..#....#..',
        '..#....#..',
        '..#...##..',
        '#####.##..',
        '..#...##..',
        '..#....#..',
        '..#....#..',
        '..######..',
    ]),
    'help.bmp': (LAVENDER, [
        '..####..',
        '.##..##.',
        '.....##.',
        '....##..',
        '...##...',
        '...##...',
        '........',
        '...##...',
        '...##...',
    ]),
    'print.bmp': (LAVENDER, [
        '...#####...',
        '...#...#...',
        '###########',
        '#.........#',
        '#........##',
        '###########',
        '...#...#...',
        '...#####...',
    ]),
    'calculat.bmp': (LAVENDER, [
        '#########',
        '#.......#',
        '#########',
        '#.#.#.#.#',
        '#########',
        '#.#.#.#.#',
        '#########',
        '#.#.#.#.#',
        '#########',
    ]),
    'settings.bmp': (LAVENDER, [
        '....#....',
        '.#.###.#.',
        '..#####..',
        '.###.###.',
        '####.####',
        '.###.###.',
        '..#####..',
        '.#.###.#.',
        '....#....',
    ]),
    'bbeheer.bmp': (LAVENDER, [
        '####.....',
        '#..######',
        '#.......#',
        '#.......#',
        '#.......#',
        '#.......#',
        '#########',
    ]),
    'popup.bmp': (NAVY, [
        '#########',
        '#.......#',
        '#..###..#',
        '#.......#',
        '#..###..#',
        '#.......#',
        '#########',
    ]),
    'addfield.bmp': (NAVY, [
        '...##...',
        '...##...',
        '...##...',
        '########',
        '########',
        '...##...',
        '...##...',
        '...##...',
    ]),
    'ditjaar.bmp': (PINK, [
        '##########',
        '#........#',
        '#.##..##.#',
        '#........#',
        '#.##..##.#',
        '#........#',
        '##########',
    ]),
    'oudjaar.bmp': (LILAC, [
        '##########',
        '#........#',
        '#.##..##.#',
        '#........#',
        '#.##..##.#',
        '#........#',
        '##########',
    ]),
    # The expanders of the file manager's directory tree: closed (pointing right) and open
    # (pointing down), square so that both fit one image list; the tree gives them its text
    # colour.
    'treeshut.bmp': (NAVY, [
        '...#.......',
        '...##......',
        '...###.....',
        '...####....',
        '...#####...',
        '...######..',
        '...#####...',
        '...####....',
        '...###.....',
        '...##......',
        '...#.......',
    ]),
    'treeopen.bmp': (NAVY, [
        '...........',
        '...........',
        '...........',
        '###########',
        '.#########.',
        '..#######..',
        '...#####...',
        '....###....',
        '.....#.....',
        '...........',
        '...........',
    ]),
    'ovix.bmp': ((0, 128, 0), [
        '#######...',
        '#.....##..',
        '#.###.###.',
        '#........#',
        '#.######.#',
        '#........#',
        '##########',
    ]),
}


def circle_icon(fill, ink, text_rows):
    """A round 13 by 13 button with a glyph inside (no transparency of its own)."""
    size = 13

    def pixel(x, y):
        d = math.hypot(x - 6, y - 6)
        if d > 6.4:
            return LAVENDER
        gx, gy = x - 4, y - 3
        if 0 <= gy < len(text_rows) and 0 <= gx < len(text_rows[gy]) and text_rows[gy][gx] == '#':
            return ink
        return fill
    return size, size, pixel


INFO = ['..#..', '.....', '.##..', '..#..', '..#..', '..#..', '.###.']
CLOSE = ['#...#', '.#.#.', '..#..', '.#.#.', '#...#']


def background(width=268, height=200):
    """The menu background: quiet hills under the menu's navy (opaque: it has no mask)."""
    def pixel(x, y):
        hill1 = 120 + 25 * math.sin(x / 37.0)
        hill2 = 150 + 18 * math.sin(x / 23.0 + 1.3)
        if y < hill1:
            return NAVY
        if y < hill2:
            return (20, 20, 120)
        return (38, 38, 140)
    return width, height, pixel


ICON_ROWS = [
    '................................',
    '..############################..',
    '..#NNNNNNNNNNNNNNNNNNNNNNNNNNN#..',
    '..#NNNNNNNNNNNNNNNNNNNNNNNNNNN#..',
    '..#NNWWWWWWWWWWWWWWWWWWWWWWWNN#..',
    '..#NNWWWWWWWWWWWWWWWWWWWWWWWNN#..',
    '..#NNNNNNNNNNNNNNNNNNNNNNNNNNN#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLNNNNNNNNNLLLLLLLLLLLLLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLNNNNNNNNNNNNNNNNNNNLLLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLNNNNNNNNNNNNNLLLLLLLLLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLNNNNNNNNNNNNNNNNNNNNNLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLNNNNNNNNNNNLLLLLLLLLLLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..#LLLLLLLLLLLLLLLLLLLPPPPPPLL#..',
    '..#LLLLLLLLLLLLLLLLLLPPPPPPPPL#..',
    '..#LLLLLLLLLLLLLLLLLLPPWWWWPPL#..',
    '..#LLLLLLLLLLLLLLLLLLPPPPPPPPL#..',
    '..#LLLLLLLLLLLLLLLLLLLPPPPPPLL#..',
    '..#LLLLLLLLLLLLLLLLLLLLLLLLLLL#..',
    '..############################..',
    '................................',
]


def plate(width=100, height=19, ink=NAVY):
    """The backdrop of a confirm button: the button draws its caption centred over it, so it is
    an outline with rounded corners that is wider than the captions, transparent inside."""
    def pixel(x, y):
        left, right = x == 0, x == width - 1
        top, bottom = y == 0, y == height - 1
        corner = (left or right) and (top or bottom)
        if corner:
            return RED
        if left or right or top or bottom:
            return ink
        return RED
    return width, height, pixel


def write_xpm(path, rows):
    colours = {'.': 'None', '#': '#000066', 'N': '#000066', 'W': '#FFFFFF', 'L': '#D5D6EA',
               'P': '#DE2A8D'}
    used = sorted({c for row in rows for c in row})
    lines = ['/* XPM */', 'static const char* icon[] = {',
             '"%d %d %d 1",' % (len(rows[0]), len(rows), len(used))]
    lines += ['"%s c %s",' % (c, colours[c]) for c in used]
    lines += ['"%s",' % row for row in rows[:-1]] + ['"%s"' % rows[-1], '};']
    with open(path, 'w', encoding='ascii') as out:
        out.write('\n'.join(lines) + '\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'gui')
    os.makedirs(target, exist_ok=True)
    for name, (ink, rows) in GLYPHS.items():
        write_bmp(os.path.join(target, name), *from_map(rows, ink))
    write_bmp(os.path.join(target, 'okay.bmp'), *plate())
    write_bmp(os.path.join(target, 'ondertek.bmp'), *plate())
    write_bmp(os.path.join(target, 'info_off.bmp'), *circle_icon(LILAC, NAVY, INFO))
    write_bmp(os.path.join(target, 'info_on.bmp'), *circle_icon(PINK, WHITE, INFO))
    write_bmp(os.path.join(target, 'info_x.bmp'), *circle_icon(LILAC, NAVY, CLOSE))
    write_bmp(os.path.join(target, 'bckgrnd.bmp'), *background())
    write_xpm(os.path.join(target, 'icon.xpm'), ICON_ROWS)


if __name__ == '__main__':
    main()
