#pragma once
// Window1: the main window in which the pupil works. Its 82 controls come from the layout
// table in window1_layout.cpp (one row per control, in creation order); the handlers bound
// to them are the methods below, named after control and event.
#include "sums/frame.h"
#include "ui/toolkit/window.h"

#include <QStringList>
#include <array>
#include <functional>

class Window1 : public toolkit::Window {
public:
    Window1();

    // The window properties and the layout rows, in creation order.
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    // The figure and question areas and their own drawing contexts, on which the sum start
    // draws and the sum generators measure.
    toolkit::DrawingArea& Canvas1() const { return get<toolkit::DrawingArea>(QStringLiteral("Canvas1")); }
    toolkit::DrawingArea& Canvas2() const { return get<toolkit::DrawingArea>(QStringLiteral("Canvas2")); }
    DrawingContext& canvas1Ink() const { return Canvas1().context(); }
    DrawingContext& canvas2Ink() const { return Canvas2().context(); }
    sums::SumCanvases sumCanvases() const { return {canvas1Ink(), canvas2Ink()}; }

    // ---- The mark font ----
    struct MarkFont {
        QString Fon;   // the font of the tick and cross marks
        QString Tik;   // the tick
        QString Cros;  // the cross
    };
    // Scans the installed font names from the last to the first for "Monotype Sorts" (letter
    // case ignored; the name is kept as listed); without it the marks are Geneva's.
    static MarkFont chooseMarkFont(const QStringList& installedFonts);
    // The installed font list that Event_Open scans; tests put in their own (empty function:
    // the platform's list).
    static void setFontListForTesting(std::function<QStringList()> fontList);
    // Tests see a sum's first drawing (the figure area's and the question area's ink, the
    // generator's π included) just before it is dropped for the repaint.
    using FirstDrawingObserver = std::function<void(const QImage& figure, const QImage& question)>;
    static void setFirstDrawingObserverForTesting(FirstDrawingObserver observer);

    // ---- Window events ----
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

    // ---- Pupil panel ----
    void CheckBoxA_Action();
    void CheckBox1_Action();
    void CheckBoxB_Action();
    void CheckBox2_Action();
    void NameField_TextChange();
    bool NameField_KeyDown(const QString& key);
    void DateField_Open();
    void PopupMenu1_Open();
    void StartButton_MouseEnter();
    void StartButton_MouseExit();
    void StartButton_Action();
    void InfoButton_Action();
    void QuitButton_Action();

    // ---- Practice area ----
    void Canvas1_Paint(DrawingContext& g);
    void Canvas2_Paint(DrawingContext& g);
    bool Answer1_KeyDown(const QString& key);
    bool Answer2_KeyDown(const QString& key);
    void OKButton_Action();
    void Timer1_Action();
    void ContinueButton_Action();
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void PushButton1_Action();
    void HelpButton_Action();

private:
    static FirstDrawingObserver& firstDrawingObserver();
    toolkit::TextLabel& label(const char* name) const;
    toolkit::PushButton& button(const char* name) const;
    toolkit::TextField& field(const char* name) const;
    toolkit::CheckBox& topicBox(int topic) const;  // members 1..6 of CheckBox1, 7..10 of CheckBox2
    std::array<bool, 11> tickedTopics() const;
    bool startCondition() const;
    void groupBoxAction(const char* groupName, int first, int last);
    void topicBoxAction(const char* groupName, int first, int last);
    void firstDrawing();

    // The ticks of the topic boxes as their handlers last saw them: a set's handler finds the
    // member that changed by comparing.
    std::array<bool, 11> seenTicks_{};
};
