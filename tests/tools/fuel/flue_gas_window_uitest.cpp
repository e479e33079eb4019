/*
 * Drives the fuel flue-gas window through its widgets by object name. Each press picks a fuel
 * class in Combo1, types the heat value, α0 and Δα into Text1 to Text3, presses Command2, then
 * reads the per-unit result from Text4 and the thousandfold one from Text6. init opens a fresh
 * window for each test and cleanup closes every tool, so no test sees another's entries or
 * results. MessageRecorder collects the messages shown during a press, and the tests compare them
 * word for word. Other tests cover the result labels that follow the fuel class, the tab order and
 * the key filter of the boxes.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "support/ui_support.h"

using namespace korrimet;

namespace {
const QString kWindow = "燃料燃烧燃气产生量";
}

class FlueGasWindowTest : public QObject {
    Q_OBJECT

    QWidget* w_ = nullptr;

    // Fills every entry, empty strings included, so a call leaves nothing from an earlier call in
    // the boxes before Command2 is pressed.
    void compute(const QString& fuel, const QString& q, const QString& a0, const QString& da) {
        test::setComboText(w_, "Combo1", fuel);
        test::setText(w_, "Text1", q);
        test::setText(w_, "Text2", a0);
        test::setText(w_, "Text3", da);
        test::click(w_, "Command2");
    }

private slots:
    void init() { w_ = test::openTool(kWindow); }
    void cleanup() { test::closeAllTools(); }

    // A window instance that has never computed: nothing to fall back on.
    void aPressWithEmptyBoxesNamesThemAndShowsNoResult() {
        MessageRecorder messages;
        test::click(w_, "Command2");
        // With nothing entered, one message names the missing fuel first and then each empty box
        // on its own line, in box order.
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n请选择燃料类型!\n"
                                                  "“燃料热值的选取(以KJ为单位)”：未输入数值\n"
                                                  "“α0(空气过剩系数)选取”：未输入数值\n"
                                                  "“Δα(漏风系数)选取”：未输入数值"});
        QCOMPARE(test::text(w_, "Text4"), "");
        // Text6 marks the failure through its placeholder, while its text stays empty.
        QCOMPARE(test::child<QLineEdit>(w_, "Text6")->placeholderText(), "无法计算");
    }

    void loadsWithItsItemsAndEmptyBoxes() {
        auto* combo = test::child<QComboBox>(w_, "Combo1");
        // Four items, with nothing chosen at first; item 3 is the spelling the label test below
        // treats as a volume fuel.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(3), "天燃气");
        QCOMPARE(combo->currentText(), "");
        QCOMPARE(w_->windowTitle(), "燃料燃烧时产生的燃气量的计算");
        QVERIFY(test::text(w_, "Text1").isEmpty());
        // Focus starts on Text2, the α0 box, not on Text1; the tab test's order also begins there.
        QCOMPARE(w_->focusWidget(), test::child<QLineEdit>(w_, "Text2"));
    }

    void workedValues() {
        compute("固体燃料", "20934", "1.4", "0.1");
        QCOMPARE(test::text(w_, "Text4"), "8.874667");
        // Text6 is Text4 times a thousand: 8.874667 becomes 8874.667, and 14.24935 below becomes
        // 14249.35.
        QCOMPARE(test::text(w_, "Text6"), "8874.667");
        compute("液体燃料", "41868", "1.2", "0.1");
        QCOMPARE(test::text(w_, "Text4"), "14.24935");
        QCOMPARE(test::text(w_, "Text6"), "14249.35");
        compute("气体燃料", "12561", "1.1", "0.1");
        QCOMPARE(test::text(w_, "Text4"), "4.274");
        // A heat value one lower drops the gas result from 4.274 to 3.699785, so this pair fixes
        // where the gas calculation changes form.
        compute("气体燃料", "12560", "1.1", "0.1");
        QCOMPARE(test::text(w_, "Text4"), "3.699785");
    }

    // Gas is counted per standard cubic metre, solid and liquid fuel per kilogram.
    void resultLabelsFollowTheFuelClass() {
        // Joins the three result labels so one comparison covers all of them.
        auto labels = [this] {
            return test::child<QLabel>(w_, "Label1")->text() + test::child<QLabel>(w_, "Label6")->text() +
                   test::child<QLabel>(w_, "Label8")->text();
        };
        const QString byMass = "每kg燃料燃烧时产生的烟气量计算每kg燃料燃烧时产生的烟气量=每T燃料燃烧时产生的烟气量=";
        const QString byVolume =
            "每标立方米燃料燃烧时产生的烟气量计算每标立方米燃料燃烧时产生的烟气量=每千标立方米燃料燃烧时产生的烟气量=";
        // With no class chosen, the labels read per kilogram and per tonne.
        QCOMPARE(labels(), byMass);
        // 天然气 is not a list item and gets the per-mass labels, unlike the list's 天燃气.
        for (const auto& [fuel, expected] : {std::pair{"气体燃料", byVolume}, {"固体燃料", byMass}, {"天燃气", byVolume},
                                             {"天然气", byMass}, {"液体燃料", byMass}}) {
            test::setComboText(w_, "Combo1", fuel);
            QCOMPARE(labels(), expected);
        }
        // Not left to be read under another class, in the same unit or not.
        for (const auto& [from, to] : {std::pair{"固体燃料", "液体燃料"}, {"气体燃料", "天燃气"}}) {
            // A computed result is cleared on any class change, including solid to liquid, where
            // the labels stay the same.
            compute(from, "20000", "1.2", "0.1");
            QVERIFY(!test::text(w_, "Text4").isEmpty());
            test::setComboText(w_, "Combo1", to);
            QCOMPARE(test::texts(w_, {"Text4", "Text6"}), QStringList({"", ""}));
        }
    }

    void naturalGasZeroesTheLeakageBox() {
        compute("天燃气", "35000", "1.1", "0.7");
        QCOMPARE(test::text(w_, "Text4"), "11.18956");
        // After a natural-gas press the leakage box shows 0, whatever was typed there.
        QCOMPARE(test::text(w_, "Text3"), "0");
        // An empty leakage box is accepted for natural gas.
        compute("天燃气", "34542", "1.1", "");
        QCOMPARE(test::text(w_, "Text4"), "11.04966");
    }

    // After a good press a bad entry is named, and no result keeps the good
    // press's value or comes from a value the user no longer sees.
    void aBadEntryAfterAGoodPressLeavesNoOldResult() {
        MessageRecorder messages;
        compute("固体燃料", "20934", "1.4", "0.1");
        compute("固体燃料", "1e999", "1.4", "0.1");  // pasted: the key filter does not see it
        QCOMPARE(messages.messages(),
                 QStringList{"无法计算，请检查：\n“燃料热值的选取(以KJ为单位)”：数值超出可计算的范围"});
        // The failed press clears both results instead of leaving the 8.874667 from the press
        // before.
        QCOMPARE(test::texts(w_, {"Text4", "Text6"}), QStringList({"", ""}));

        messages.clear();
        // A fuel text that is not an item is reported as no fuel chosen.
        compute("天然气", "20934", "1.4", "0.1");  // no item of the list
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n请选择燃料类型!"});
        QCOMPARE(test::text(w_, "Text4"), "");

        messages.clear();
        compute("天燃气", "34542", "1.1", "");  // natural gas needs no leakage entry
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(test::text(w_, "Text4"), "11.04966");
        // A good press leaves Text4 without the failure placeholder.
        QCOMPARE(test::child<QLineEdit>(w_, "Text4")->placeholderText(), "");
        // A negative Δα is refused with its own reason, and the earlier 11.04966 is cleared.
        compute("固体燃料", "20934", "1.4", "-0.1");
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n“Δα(漏风系数)选取”：不能为负数"});
        QCOMPARE(test::text(w_, "Text4"), "");
    }

    void aReopenedWindowComputesOnlyFromItsBoxes() {
        compute("固体燃料", "20934", "1.4", "0.1");
        test::closeAllTools();
        w_ = test::openTool(kWindow);
        // The reopened window starts with empty boxes.
        QVERIFY(test::text(w_, "Text1").isEmpty());
        MessageRecorder messages;
        test::setComboText(w_, "Combo1", "固体燃料");
        // With only the fuel chosen, the press fails with one message, so the first window's
        // entries are not reused.
        test::click(w_, "Command2");
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(test::texts(w_, {"Text4", "Text6"}), QStringList({"", ""}));
    }

    // Tab goes through every control in the window's own order, the help
    // box among them, and round to the first again; Shift+Tab goes back.
    // Passing through types nothing into any box.
    void tabReachesEveryControlInTheWindowsOrder() {
        MessageRecorder messages;
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        // Eight Tab presses from Text2 come back to it; Shift+Tab must walk the same list
        // reversed.
        const QStringList order{"Text2", "Text3", "Text4", "Text1", "Text5", "Text6", "Command2", "Combo1", "Text2"};
        const QString help = test::child<QPlainTextEdit>(w_, "Text5")->toPlainText();
        // Presses Tab on whichever widget has focus and records the object name reached after each
        // press, starting with from.
        auto walk = [](const QString& from, int steps, Qt::KeyboardModifiers modifiers) {
            QStringList reached{from};
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                reached << QApplication::focusWidget()->objectName();
            }
            return reached;
        };
        test::child<QLineEdit>(w_, "Text2")->setFocus();
        QCOMPARE(walk("Text2", order.size() - 1, Qt::NoModifier), order);
        QStringList back = order;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walk("Text2", order.size() - 1, Qt::ShiftModifier), back);

        // Text5 is a plain-text edit, where Tab could otherwise type a character, so its help text
        // must be unchanged after both walks.
        QCOMPARE(test::child<QPlainTextEdit>(w_, "Text5")->toPlainText(), help);
        QCOMPARE(test::texts(w_, {"Text1", "Text2", "Text3", "Text4", "Text6"}), QStringList({"", "", "", "", ""}));
        QVERIFY(messages.messages().isEmpty());
    }

    void inputBoxesRefuseLetters() {
        MessageRecorder messages;
        auto* q = test::child<QLineEdit>(w_, "Text1");
        q->setFocus();
        QTest::keyClicks(q, "12a");
        // The letter is dropped at the key and announced by exactly one message, while the digits
        // stay.
        QCOMPARE(q->text(), "12");
        QCOMPARE(messages.messages().size(), 1);
    }
};

KORRIMET_UI_TEST_MAIN(FlueGasWindowTest)
#include "flue_gas_window_uitest.moc"
