#pragma once

#include <type_traits>
#include <utility>

#include "platform/api/ControlFactory.h"

// The controls of the screens on wxWidgets: one control class per operation, made under the
// pen's parent at the pen's position. The part of WxFactory that remembers the main window,
// which the other parts reach through MainScreen.
class WxControlFactory : public virtual ControlFactory {
public:
    PlatformControl* CreateSplash() override;
    PlatformControl* CreateMain(ControlListener* view, const char* title) override;
    PlatformControl* CreatePopup(ControlListener* view, const char* title) override;
    PlatformControl* CreateFileManager(ControlListener* view, const char* path) override;
    PlatformControl* CreateProgressDialog(ControlListener* view, const char* title) override;
    PlatformControl* CreateDirectoryDialog(ControlListener* view, const char* title) override;
    PlatformControl* CreateMenu(ControlListener* view) override;
    PlatformControl* CreateContext(ControlListener* view) override;
    PlatformControl* CreateContent(ControlListener* view) override;
    PlatformControl* CreateCommit(ControlListener* view) override;
    PlatformControl* CreateToolbar(ControlListener* view) override;
    PlatformControl* CreatePanel(ControlListener* view) override;
    PlatformControl* CreateNote(ControlListener* view) override;
    PlatformControl* CreateRow(ControlListener* view, int minimumHeight) override;
    PlatformControl* CreateGroup(ControlListener* view) override;
    PlatformControl* CreatePeriodGroup(ControlListener* view) override;
    PlatformControl* CreateBalanceGroup(ControlListener* view) override;
    PlatformControl* CreateRadioGroup(ControlListener* view) override;
    PlatformControl* CreateListbox(ControlListener* view, int columnBound, int rowBound) override;
    PlatformControl* CreateLabel(ControlListener* view, int width, eTextAlign align,
                                 eTextStyle style) override;
    PlatformControl* CreateTask(ControlListener* view) override;
    PlatformControl* CreateSeparator(ControlListener* view) override;
    PlatformControl* CreateButton(ControlListener* view, eButtons kind, const char* label) override;
    PlatformControl* CreateHotspot(ControlListener* view) override;
    PlatformControl* CreateCheckbox(ControlListener* view, int width, eTextStyle style) override;
    PlatformControl* CreateRadio(ControlListener* view, int width) override;
    PlatformControl* CreateListboxItem(ControlListener* view, const char* text) override;
    PlatformControl* CreateIText(ControlListener* view, int maxChars, int columns,
                                 eInputFilter filter) override;
    PlatformControl* CreateISoFi(ControlListener* view, int maxChars, int columns,
                                 int extra) override;
    PlatformControl* CreateIValue(ControlListener* view, int maxChars, int columns,
                                  bool negativeAllowed) override;
    PlatformControl* CreateIFactor(ControlListener* view, int maxChars, int columns,
                                   bool negativeAllowed) override;
    PlatformControl* CreateIMulti(ControlListener* view, int maxChars, int columns,
                                  int lines) override;
    PlatformControl* CreateIPasswd(ControlListener* view, int maxChars, int columns,
                                   int extra) override;
    PlatformControl* CreateIPincode(ControlListener* view, int maxChars, int columns,
                                    int extra) override;
    PlatformControl* CreateINumber(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateIDate(ControlListener* view, int maxChars, int columns,
                                 int extra) override;
    PlatformControl* CreateIDayMonth(ControlListener* view, int maxChars, int columns,
                                     int extra) override;
    PlatformControl* CreateIPerc(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateIBalance(ControlListener* view, int maxChars, int columns,
                                    bool negativeAllowed) override;
    PlatformControl* CreateLine(ControlListener* view, int length, bool horizontal,
                                eSigns sign) override;
    PlatformControl* CreateArrow(ControlListener* view, int column, int row,
                                 bool breaksOnX) override;
    PlatformControl* CreateMessage(ControlListener* view, const char* text, eMsgSeverity severity,
                                   eMsgStyle style, const char* title, int helpTopic) override;
    PlatformControl* CreateValue(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateInstruction(ControlListener* view) override;
    PlatformControl* CreateBitmap(ControlListener* view) override;
    void DeleteControl(PlatformControl* control) override;
    Pen* GetPen() override;
    PlatformControl* GetMainScreen() override;
    PlatformControl* GetNote() override;
    void AdjustTextWidth(char* text, int columns) override;

    // --- Outside the interface ---
    PlatformControl* CreateTaskLabel(ControlListener* view, int width, eTextAlign align,
                                     eTextStyle style);
    PlatformControl* GetSplashScreen();
    // The main window's control as GetMainScreen gives it, without touching the last-result
    // code (for the other parts: full screen, fonts and colours, the end of the session).
    PlatformControl* MainScreen() const { return mainScreen_; }

private:
    // Makes a control of class T for the view: the status cleared, the event routing and the
    // compact toolkit style in place (once), then T constructed and created. A T constructed
    // from the arguments (a screen from its title) is then created with the view alone;
    // otherwise T is default-constructed and created with the view and the arguments.
    template <class T, class... A>
    PlatformControl* Make(ControlListener* view, A&&... args) {
        PrepareControls();
        if constexpr (sizeof...(A) > 0 && std::is_constructible_v<T, A...>) {
            T* control = new T(std::forward<A>(args)...);
            control->Create(view);
            return control;
        } else {
            T* control = new T;
            control->Create(view, std::forward<A>(args)...);
            return control;
        }
    }
    void PrepareControls();

    PlatformControl* mainScreen_ = nullptr;
};
