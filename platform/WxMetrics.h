#pragma once

class wxSize;

// Layout units of the main window and its panes, all derived from one screen scale percentage
// that follows the size of the main window. The screen grid is 80 columns across the content
// pane's client width. All results are pixels except the scale.
class WxMetrics {
public:
    // Recomputes the percentage from the main window's new size; true when the effective
    // percentage changed.
    static bool SetScale(const wxSize& size);
    // n times the effective percentage, divided by 100.
    static unsigned Scale(unsigned n);
    // The stored percentage (followed even while rescaling is off) and the one in force.
    static unsigned StoredScale();
    static unsigned EffectiveScale();

    static int wxAPP_MAIN_X();
    static int wxAPP_MAIN_Y();
    static int MainBorderX();
    static int MainClientX();
    static int wxAPP_MENU_X();
    static int wxAPP_CONTENT_X();
    static int ContentClientX();
    static int wxAPP_NOTE_X();
    static int wxAPP_POPUP_X();
    static int wxAPP_POPUP_Y();
    static int wxAPP_TOOLBAR_Y();
    static int wxAPP_CONTROL_Y();
    static int wxAPP_MENUTASK_Y();
    static int wxAPP_CONTEXT_Y();
    static int wxAPP_FONT_X(int n);
    static int wxAPP_FONT_Y(int n);
    static int wxAPP_CEL_X(int n);
    static int wxAPP_CEL_Y(int n);
    static int wxAPP_FONT2CEL_X(int n);
    // The height of an input field of the given number of text rows, and the space a row keeps
    // above and below a field.
    static int wxAPP_FIELD_Y(int rows) { return wxAPP_CEL_Y(rows) + 5; }
    static constexpr int kFieldBorderY = 2;
    static int wxAPP_DOCCODE_X() { return 6; }
    static int wxAPP_DOCCODE_Y() { return 12; }

    static constexpr int kContentBorderX = 20;
    static constexpr int kNoteBorderX = 13;
    static constexpr int kMenuBorderX = 30;

private:
    static unsigned _scale;
};
