#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/image.h>

class wxImageList;

// One cached bitmap with what it was made from: mask, foreground and background colour, the
// size asked for and the image type.
class WxBitmapWrapper {
public:
    virtual ~WxBitmapWrapper() = default;

    wxBitmap* GetBitmap() const { return bitmap_.get(); }
    void SetBitmap(std::unique_ptr<wxBitmap> bitmap) { bitmap_ = std::move(bitmap); }
    const wxColour& GetMask() const { return mask_; }
    void SetMask(const wxColour& c) { mask_ = c; }
    const wxColour& GetForeground() const { return foreground_; }
    void SetForeground(const wxColour& c) { foreground_ = c; }
    const wxColour& GetBackground() const { return background_; }
    void SetBackground(const wxColour& c) { background_ = c; }
    const wxSize& GetSize() const { return size_; }
    void SetSize(const wxSize& s) { size_ = s; }
    wxBitmapType GetType() const { return type_; }
    void SetType(wxBitmapType t) { type_ = t; }

private:
    std::unique_ptr<wxBitmap> bitmap_;
    wxColour mask_, foreground_, background_;
    wxSize size_ = wxDefaultSize;
    wxBitmapType type_ = wxBITMAP_TYPE_BMP;
};

// File name to cached bitmap.
class MyWxBitmapWrappersHashMap {
public:
    WxBitmapWrapper* findWrapper(const wxString& file);
    bool insertWrapper(const wxString& file, std::unique_ptr<WxBitmapWrapper> wrapper,
                       bool replace);
    bool clearMap(bool deleteWrappers);
    size_t size() const { return map_.size(); }

private:
    std::unordered_map<std::wstring, std::unique_ptr<WxBitmapWrapper>> map_;
};

// The role bitmaps of the screens (buttons, menu decorations, markers, the application icon),
// loaded from the "GUI" resource archive, scaled with the screen scale and, in the
// system-colours scheme, turned into flat glyphs in the desktop's colours; kept until Refresh.
// Pure red (palette item 3) marks the transparent parts of the pictures.
class WxBitmaps {
public:
    static wxBitmap& ArrowLeft();
    static wxBitmap& PercSign();
    static wxBitmap& MenuTaskGroup();
    static wxBitmap& MenuTaskGroupSelected();
    static wxBitmap& MenuTaskDone();
    static wxBitmap& MenuTaskLine();
    static wxBitmap& ButtonCommitOkay();
    static wxBitmap& ButtonCommitOnderteken();
    static wxBitmap& ButtonCommitCancel();
    static wxBitmap& ButtonCommitPrevious();
    static wxBitmap& ButtonCommitNext();
    static wxBitmap& ButtonMainQuit();
    static wxBitmap& ButtonMainHelp();
    static wxBitmap& ButtonMainPrint();
    static wxBitmap& ButtonMainCalculator();
    static wxBitmap& ButtonMainSettings();
    static wxBitmap& ButtonMainFiles();
    static wxBitmap& ButtonPopup();
    static wxBitmap& ButtonMoreInfo();
    static wxBitmap& ButtonPlus();
    static wxBitmap& Instruction();
    static wxBitmap& InstructionSelected();
    static wxBitmap& ButtonNoteClose();
    static wxBitmap& YearThis();
    static wxBitmap& YearPrev();
    static wxBitmap& OvixThis();
    // The menu pane's background, width pixels wide (0 or less: the picture's own size,
    // scaled), with the test mark and the document code drawn on it.
    static wxBitmap& MenuBackground(int width);
    static wxIcon& AppIcon();
    // The expanders of a tree in ink, as a tree's buttons image list takes them: closed, closed
    // and selected, open, open and selected. The desktop's expanders are drawings that load an
    // image library of several megabytes. Null when the pictures cannot be read.
    static std::unique_ptr<wxImageList> TreeButtons(const wxColour& ink);
    static wxBitmap& GetOnePixelBitmap();

    static wxBitmap* GetBitmap(const wxString& file, const wxColour& mask,
                               const wxColour& foreground, const wxColour& background, wxSize size,
                               wxBitmapType type);
    // The currency symbol of a currency code ("munt_<code>.bmp"); a three-letter code without
    // a file is drawn in a small built-in pixel font.
    static wxBitmap* GetValutaBitmap(const wxString& code, const wxColour& mask,
                                     const wxColour& foreground, const wxColour& background,
                                     wxSize size, wxBitmapType type);

    // A picture of the GUI archive; a bitmap file of 24 bits a pixel without compression (what
    // the archive holds) is read directly (DecodePlainBmp), any other through the toolkit.
    static bool Load(wxImage& image, const wxString& file, wxBitmapType type);
    // A bitmap file of 24 bits a pixel, one plane, no compression, rows bottom-up, read into
    // image; false (image untouched) for any other file, or one whose rows do not fit in length.
    // The toolkit's reader took most of the pictures' cost at start-up.
    static bool DecodePlainBmp(const unsigned char* bytes, std::size_t length, wxImage& image);
    static bool ReScale(wxImage& image, wxSize size);
    static wxSize GetScaleSize(wxSize imageSize, wxSize wanted);
    static bool ReColour(wxImage& image, const wxColour& mask, const wxColour& foreground,
                         const wxColour& background);
    static bool ConvertImageToBitmap(wxBitmap& bitmap, const wxImage& image, const wxColour& mask,
                                     const wxColour& foreground, const wxColour& background);
    // The 7 by 11 picture of a three-letter code: mask colour where there is no ink.
    static wxImage CurrencyCodeImage(const std::string& code, const wxColour& mask,
                                     const wxColour& foreground);

    // Empties every cache so that bitmaps are built again with the current scale and colours.
    // Always true.
    static bool Refresh();

    static MyWxBitmapWrappersHashMap _cachedBitmapWrappers;
};
