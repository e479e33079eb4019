/*
 * Builds small forms on a ToolWindow through FormBuilder and checks the helpers wired onto them:
 * LiveRecompute running change and click handlers, Press reading entries and writing results, the
 * report helpers on a QTextEdit, help buttons and stored pages. Messages any of them show are
 * caught by a MessageRecorder, so each test compares their texts instead of dismissing boxes. Each
 * test builds its own window on the stack, so nothing carries over from one test to the next.
 */
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWindow>

#include "common/widgets/help_button.h"
#include "common/widgets/live_recompute.h"
#include "common/widgets/press.h"
#include "common/stores.h"
#include "common/widgets/report_box.h"
#include "common/widgets/stored_page.h"
#include "common/widgets/tool_window.h"
#include "support/ui_support.h"

using namespace korrimet;

class ShapesTest : public QObject {
    Q_OBJECT
private slots:
    void changesAndClicksRecomputeButLoadingDoesNot() {
        ToolWindow w("形状", "形状", 3000, 3000);
        FormBuilder f = w.form();
        QLineEdit* a = f.textBox("Text1", 0, 0, 900, 300, "2");
        QLineEdit* r = f.textBox("Text2", 0, 400, 900, 300);
        int runs = 0;
        (new LiveRecompute(&w))->onChange({a}, [&] { ++runs; r->setText(a->text() + "!"); }).onClick({r}, [&] {
            ++runs;
        });
        // Attaching the handlers runs neither of them, so the "2" given when the box was built
        // counts as loaded, not changed.
        QCOMPARE(runs, 0);
        a->setText("25");
        QCOMPARE(runs, 1);
        QCOMPARE(r->text(), "25!");
        a->setText("25");  // an unchanged text is no change
        QCOMPARE(runs, 1);
        w.show();
        // The click runs the onClick handler alone, taking runs from 1 to 2; the handler's earlier
        // setText on r counted as no click.
        QTest::mouseClick(r, Qt::LeftButton);
        QCOMPARE(runs, 2);
    }

    // A click brings the box up to date; where the text it computes is the
    // one shown, the caret and what a click, a double click or a drag
    // selected stay.
    void aClickThatComputesTheShownTextKeepsTheSelection() {
        ToolWindow w("形状", "形状", 3000, 3000);
        QLineEdit* r = w.form().textBox("Text1", 0, 0, 2400, 300);
        QString computed;
        (new LiveRecompute(&w))->onClick({r}, [&] { r->setText(computed); });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto at = [&](int index) {  // where the caret stands before the index-th character
            r->setCursorPosition(index);
            return r->mapTo(&w, r->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        };
        struct Row {
            int from, to;  // a drag's ends; a double click at `from` where `to` is none
            const char *computed, *selected;
            int caret;
        };
        // Row traces: press and release both at 2 leave the caret at 2 with nothing selected; a
        // double click at 2 selects "116" and ends at 5; a drag from 0 to 4 keeps "1.11" with the
        // caret at 4; the last row computes "2.233", which replaces the shown text, so the
        // selection goes and the caret stands at its end, 5.
        for (const Row& row : {Row{2, 2, "1.116", "", 2}, {2, -1, "1.116", "116", 5}, {0, 4, "1.116", "1.11", 4},
                               {0, 4, "2.233", "", 5}}) {
            r->setText("1.116");
            computed = row.computed;
            // A double click row has `to` of -1; clamping it to 0 still gives `at` a valid index,
            // though only `from` is used then.
            const QPoint from = at(row.from), to = at(std::max(row.to, 0));
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);  // a line box's triple click runs on a timer
            // Events go to the window handle at points mapped into w, so the box gets them as real
            // mouse input.
            if (row.to < 0) {
                QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, from);
            } else {
                QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, from);
                QTest::mouseMove(w.windowHandle(), to);
                QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, to);
            }
            QCOMPARE(r->text(), row.computed);
            QCOMPARE(r->selectedText(), row.selected);
            QCOMPARE(r->cursorPosition(), row.caret);
        }
    }

    // The handler appends "x" to its own input; runs staying at 1 shows that this write does not
    // call the handler again.
    void aHandlerThatWritesItsOwnInputDoesNotLoop() {
        ToolWindow w("形状", "形状", 3000, 3000);
        QLineEdit* a = w.form().textBox("Text1", 0, 0, 900, 300);
        int runs = 0;
        (new LiveRecompute(&w))->onChange({a}, [&] {
            ++runs;
            a->setText(a->text() + "x");
        });
        a->setText("1");
        QCOMPARE(runs, 1);
        QCOMPARE(a->text(), "1x");
    }

    // The three boxes overlap on purpose; only their texts matter. Setting v runs the first
    // handler, whose write to n runs the second, so "1" becomes "1nt".
    void chainedBoxesFollowEachOther() {
        ToolWindow w("形状", "形状", 3000, 3000);
        FormBuilder f = w.form();
        QLineEdit* v = f.textBox("V", 0, 0, 900, 300);
        QLineEdit* n = f.textBox("N", 0, 0, 900, 300);
        QLineEdit* total = f.textBox("T", 0, 0, 900, 300);
        auto* live = new LiveRecompute(&w);
        live->onChange({v}, [&] { n->setText(v->text() + "n"); });
        live->onChange({n}, [&] { total->setText(n->text() + "t"); });
        v->setText("1");
        QCOMPARE(total->text(), "1nt");
    }

    // Unlike a plain setText, setTextAndNotify runs the handlers even when "5" is already the
    // text.
    void writingTheSameTextStillRecomputes() {
        ToolWindow w("形状", "形状", 3000, 3000);
        QLineEdit* a = w.form().textBox("Text1", 0, 0, 900, 300, "5");
        int runs = 0;
        (new LiveRecompute(&w))->onChange({a}, [&] { ++runs; });
        setTextAndNotify(a, "5");
        QCOMPARE(runs, 1);
        setTextAndNotify(a, "6");
        QCOMPARE(runs, 2);
        QCOMPARE(a->text(), "6");
    }

    void aReportReplacesTheWholeText() {
        QTextEdit box;
        // The first report is discarded whole; with "\r" and true the joined text ends in a
        // separator, giving "c\rd\r", which the box shows with newlines.
        setReport(&box, joinReport({"a", "b"}));
        setReport(&box, joinReport({"c", "d"}, "\r", true));
        QCOMPARE(reportText(&box), "c\rd\r");
        QCOMPARE(box.toPlainText(), "c\nd\n");
    }

    void helpButtonsShowTheirTextAsStored() {
        ToolWindow w("形状", "形状", 3000, 3000);
        FormBuilder f = w.form();
        QLineEdit* input = f.textBox("Text1", 0, 0, 900, 300, "abc");
        helpButton(f, "Command1", "......?", 0, 400, 915, 240, "取值范围：0～1！ 见  手册");
        MessageRecorder messages;
        // Two clicks show the stored text twice, unchanged, and leave the other box's text alone.
        test::click(&w, "Command1");
        test::click(&w, "Command1");
        QCOMPARE(messages.messages(), QStringList({"取值范围：0～1！ 见  手册", "取值范围：0～1！ 见  手册"}));
        QCOMPARE(input->text(), "abc");

        // A caption too wide for its small button is set smaller, not cut off;
        // one that fits keeps the window's type.
        QPushButton* narrow = f.button("Command2", "......?", 0, 800, 570, 300);
        // The caption must fit with 6 pixels to spare, so the narrow button's font has been
        // shrunk.
        QVERIFY(narrow->fontMetrics().horizontalAdvance("......?") <= narrow->width() - 6);
        QPushButton* wide = f.button("Command3", "......?", 0, 1200, 1500, 300);
        QCOMPARE(wide->font().pointSizeF(), w.font().pointSizeF());
    }

    // A press after a good one: the bad entry is named once, and no result
    // keeps the good press's value or is computed from the old entry.
    void aFailedPressClearsItsResultsAndNamesTheEntry() {
        MessageRecorder messages;
        ToolWindow w("形状", "形状", 6000, 3000);
        FormBuilder f = w.form();
        f.label("Label1", "耗煤量(t)：", 0, 0, 1500, 300);
        QLineEdit* b = f.textBox("Text1", 1500, 0, 900, 300, "100");
        QLineEdit* eta = f.textBox("Text2", 1500, 400, 900, 300, "50");
        f.label("Label2", "除尘效率%", 1500, 700, 1500, 300);  // a label below names nothing
        QLineEdit* r1 = f.textBox("Text3", 3000, 0, 900, 300);
        QLineEdit* r2 = f.textBox("Text4", 3000, 400, 900, 300);
        r2->setToolTip("own tip");
        float sb = 0, se = 0;
        // Order matters: r1 is put before eta is read, so a sound b still writes r1 when eta is
        // bad.
        auto press = [&] {
            Press p(&w);
            p.read(sb, b, Range::NonNegative);
            p.put(r1, [&] { return NumberText(sb); });  // written before the second entry is read
            p.read(se, eta, Range::Percent);
            p.put(r2, [&] { return NumberText(single(sb * (1 - se / 100))); });
        };
        // 100 × (1 − 50/100) = 50.
        press();
        QCOMPARE(r1->text(), "100");
        QCOMPARE(r2->text(), "50");
        QVERIFY(messages.messages().isEmpty());

        eta->setText("300");
        // "25O" holds a letter O and eta is beyond 100, so both entries fail and one message lists
        // them.
        b->setText("25O");
        press();
        QCOMPARE(messages.messages().size(), 1);
        // b is named by the label to its left without its colon; eta, with only a label below, is
        // named by its object name.
        QCOMPARE(messages.messages().first(),
                 QString("无法计算，请检查：\n“耗煤量(t)”：不是有效的数值\n“Text2”：须在0～100之间"));
        QVERIFY(r1->text().isEmpty() && r2->text().isEmpty());
        QCOMPARE(r2->placeholderText(), "无法计算");

        messages.clear();
        b->setText("10");
        eta->setText("");
        // b reads 10, so r1 shows it; eta is empty, so r2 stays empty and the message says no
        // value was given.
        press();  // the first group is sound again, the second is not
        QCOMPARE(r1->text(), "10");
        QVERIFY(r2->text().isEmpty());
        QVERIFY(messages.messages().first().contains("“Text2”：未输入数值"));

        eta->setText("50");
        press();
        // 10 × (1 − 50/100) = 5; the tooltip set before survives, and the placeholder from the
        // failure is gone.
        QCOMPARE(r2->text(), "5");
        QCOMPARE(r2->toolTip(), "own tip");
        QVERIFY(r2->placeholderText().isEmpty());
    }

    void aLivePressNeverPopsABoxAndShowsNoInfinity() {
        MessageRecorder messages;
        ToolWindow w("形状", "形状", 6000, 3000);
        FormBuilder f = w.form();
        QLineEdit* r = f.textBox("Text1", 0, 0, 900, 300, "7");
        QLabel* status = f.label("Label1", "", 0, 400, 3000, 300);
        {
            // In Live mode the checks run after p's scope has closed: the result "Infinity" is
            // written nowhere, and the reason goes to the status label and the tooltip, not to a
            // message box.
            Press p(&w, PressMode::Live);
            p.setStatus(status);
            p.put(r, [] { return std::string("Infinity"); });
        }
        QVERIFY(messages.messages().isEmpty());
        QVERIFY(r->text().isEmpty());
        QVERIFY(status->text().contains("结果不是有效的数值"));
        QVERIFY(r->toolTip().contains("结果不是有效的数值"));
    }

    void aMissingResourceGivesAnEmptyPage() {
        ToolWindow w("形状", "形状", 3000, 3000);
        FormBuilder f = w.form();
        // A resource path that does not exist still gives a page, read-only and empty.
        QTextBrowser* page = storedPage(f, "Picture1", ":/no/such.html", 0, 0, 900, 900);
        QVERIFY(page->isReadOnly());
        QVERIFY(page->toPlainText().isEmpty());
    }
};

KORRIMET_UI_TEST_MAIN(ShapesTest)
#include "shapes_uitest.moc"
