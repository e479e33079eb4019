#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include "common/widgets/tool_window.h"
#include "support/ui_support.h"

using namespace korrimet;

namespace {

const QString kWindow = "各类贮罐大小呼吸量计算1";
const QString kProtectionTool = "卫生防护距离计算工具";
const QString kDome = "拱顶罐", kFloating = "浮顶油罐", kInternal = "内浮顶油罐";

QString box(int n) { return QStringLiteral("Text%1").arg(n); }

}  // namespace

class TankLossWindowTest : public QObject {
    Q_OBJECT

    QWidget* w_ = nullptr;

    QString text(int n) { return test::text(w_, box(n)); }
    void set(int n, const QString& value) { test::setText(w_, box(n), value); }
    void type(int n, const QString& value) {
        QLineEdit* b = test::child<QLineEdit>(w_, box(n));
        b->clear();
        QTest::keyClicks(b, value);
    }
    // A caption as it reads: its name and its symbol cell, one blank apart.
    QString caption(int label) {
        return test::child<QLabel>(w_, QStringLiteral("Label%1").arg(label))->accessibleName();
    }
    bool shown(int n) { return test::child<QLineEdit>(w_, box(n))->isVisible(); }
    // A user pick from the list, which runs the switch.
    void pick(const QString& item) {
        auto* combo = test::child<QComboBox>(w_, "Combo1");
        const int i = combo->findText(item);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void doubleClick(int n) { QTest::mouseDClick(test::child<QLineEdit>(w_, box(n)), Qt::LeftButton); }
    QWidget* openWindow(const QString& cls) { return ToolRegistry::instance().window(cls); }

private slots:
    void initTestCase() {
        if (!ToolRegistry::instance().contains(kProtectionTool))
            ToolRegistry::instance().add(
                kProtectionTool, kProtectionTool,
                [](ToolRegistry&) -> ToolWindow* { return new ToolWindow(kProtectionTool, kProtectionTool, 6000, 4000); },
                /*placeholder=*/true);
    }
    void init() { w_ = test::openTool(kWindow); }
    void cleanup() { test::closeAllTools(); }

    // --- load and layout ------------------------------------------------

    void loadsInTheStoredDomeRoofLayout() {
        QCOMPARE(w_->windowTitle(), "Korrimet之贮罐呼吸量计算单行版");
        auto* combo = test::child<QComboBox>(w_, "Combo1");
        QCOMPARE(combo->currentText(), kDome);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), kInternal);
        QCOMPARE(text(2), "100000");
        QCOMPARE(text(8), "51.6");
        for (int n : {1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
            QVERIFY2(text(n).isEmpty(), qPrintable(box(n)));
        QCOMPARE(caption(18), "当地大气压 Pa[Kpa]：");
        QCOMPARE(caption(6), "泵送液体入罐量 V1[m^3]：");
        QCOMPARE(caption(2), "确认以上参数输入无误吗?：");
        // Name and symbol are the cells of a table row, not blanks that
        // assume a Chinese character is two Latin ones wide.
        QVERIFY(test::child<QLabel>(w_, "Label6")->text().contains("<td align=\"right\">V1[m^3]：</td>"));
        QVERIFY(shown(22));
        QVERIFY(!shown(23) && !shown(24));
        QVERIFY(!test::child<QLabel>(w_, "Label26")->isVisible());
        QVERIFY(test::child<QPlainTextEdit>(w_, "Text26")->toPlainText().startsWith("本工具依据《石油库设计节能导则》编制！"));
        QCOMPARE(test::child<QLineEdit>(w_, box(14))->toolTip(),
                 "u不应大于172.5,(690-4Uy)会小于0,导致计算结果会出现负数!)");

        pick(kDome);
        QCOMPARE(caption(18), "当地大气压 P1[Kpa]：");
        QCOMPARE(caption(6), "泵送液体入罐量 V1[m^3]：");
        QCOMPARE(caption(9), "单位换算系数 K：");
        QCOMPARE(caption(20), "大气温度的平均日温差 ΔT[℃]：");
        QCOMPARE(test::child<QLineEdit>(w_, box(8))->toolTip(), "不可更改！");
    }

    void eachTankTypeShowsItsOwnRowsAndUnits() {
        pick(kFloating);
        for (int n : {5, 6, 7, 3, 4, 16, 17, 18, 19, 20, 21, 22, 23, 24}) QVERIFY2(shown(n), qPrintable(box(n)));
        for (int n : {8, 9, 10, 11, 12, 13, 14}) QVERIFY2(!shown(n), qPrintable(box(n)));
        QCOMPARE(caption(6), "油罐直径 D[m]：");
        QCOMPARE(caption(17), "密封耗损系数 Ft：");
        QCOMPARE(caption(25), "浮盘附件总损耗系数 Ff：");
        QCOMPARE(caption(16), "大呼吸量计算结果 [Kg/a]：");
        QCOMPARE(caption(1), "贮罐全年无组织排放量为 [Kg/a]：");

        pick(kInternal);
        QVERIFY(shown(8) && shown(9));
        QVERIFY(!shown(10) && !shown(14));
        QCOMPARE(caption(9), "支柱个数 Nc：");
        QCOMPARE(caption(25), "浮盘附件总损耗系数 Fm：");
        QCOMPARE(caption(24), "油品系数 Kc：");  // the product factor, as under 浮顶油罐
        QCOMPARE(test::child<QLineEdit>(w_, box(9))->toolTip(), "若无支柱,请填写0");

        pick(kDome);
        for (int n : {5, 8, 10, 14, 3, 22}) QVERIFY2(shown(n), qPrintable(box(n)));
        QVERIFY(!shown(23) && !shown(24));
        QCOMPARE(text(8), "51.6");
        QCOMPARE(caption(29), "小呼吸量计算结果 [m^3/a]：");
        QCOMPARE(caption(1), "贮罐全年无组织排放量为 [m^3/a]：");
    }

    // --- derived coefficients -------------------------------------------

    void typingTheVolumeUpdatesTurnoversFactorAndThroughTheLossTheTotal() {
        set(10, "1");
        set(12, "20");
        set(13, "30");
        QCOMPARE(text(11), "25.");
        set(14, "64");
        set(5, "1000");
        type(7, "3000");
        QCOMPARE(text(6), "33.333");
        QCOMPARE(text(9), "1");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "1.116");
        QCOMPARE(text(1), "1.116");

        type(7, "2000");
        QCOMPARE(text(6), "50.");
        QCOMPARE(text(9), ".767");
        test::click(w_, "Command2");
        QCOMPARE(text(15), ".856");
        QCOMPARE(text(1), ".856");

        set(2, "50000");  // Q alone recomputes nothing
        QCOMPARE(text(6), "50.");
    }

    // A derived box never keeps a value of earlier entries: while its entry
    // fails or is emptied it is cleared and marked with the reason (no box
    // pops up).
    void derivedCoefficientsFollowTheirEntriesOnly() {
        MessageRecorder messages;
        set(6, "36");
        QCOMPARE(text(9), "1");
        set(6, "36.5");
        QCOMPARE(text(9), ".989");
        set(6, "x3");
        QCOMPARE(text(9), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(9))->placeholderText(), "无法计算");
        set(6, "36");
        set(6, "");  // once cleared without a word
        QCOMPARE(text(9), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(9))->placeholderText(), "无法计算");
        QCOMPARE(test::child<QLineEdit>(w_, box(9))->toolTip(), "无法计算，请检查：\n“油罐年周转次数 N”：未输入数值");

        set(7, "3000");
        QCOMPARE(text(6), "33.333");
        set(7, "0");
        QCOMPARE(text(6), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(6))->toolTip(), "无法计算，请检查：\n“油罐容积 V[m^3]”：须大于0");
        set(7, "3000");
        set(7, "");
        QCOMPARE(text(6), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(6))->toolTip(), "无法计算，请检查：\n“油罐容积 V[m^3]”：未输入数值");
        QVERIFY(messages.messages().isEmpty());
    }

    // Both read their entries by the leading number, so a unit typed after it does no harm.
    void meanPressureAndSmallTankFactor() {
        set(12, "20");
        set(13, "30kPa");
        QCOMPARE(text(11), "25.");
        set(12, "");
        set(13, "");
        QCOMPARE(text(11), "");
        QVERIFY(test::child<QLineEdit>(w_, box(11))->toolTip().contains("未输入数值"));
        set(22, "9.14");
        QCOMPARE(text(21), "1");
        set(22, "5m");
        QCOMPARE(text(21), ".4838");
        set(22, "12");
        QCOMPARE(text(21), "1");
        set(22, "m");
        QCOMPARE(text(21), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(21))->toolTip(), "无法计算，请检查：\n“油罐直径 D[m]”：请只输入数值（单位 m）");
    }

    // "1，000" as a Chinese input method types it was read as 1 (Py .5), "6000mm"
    // under D[m] as 6000 m, "101325Pa" under Pa[Kpa] as 101325 kPa: a box
    // takes its own unit after the number, or nothing.
    void anEntryTakesItsOwnUnitOrNothing() {
        const QString refused = "无法计算，请检查：\n“%1”：请只输入数值（单位 %2）";
        set(13, "0");
        set(12, "1，000");
        QCOMPARE(text(11), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(11))->toolTip(),
                 refused.arg("油罐内液面最低温度的蒸汽压 Py1[Kpa]", "Kpa"));
        set(12, "1,000千帕");
        QCOMPARE(text(11), "500.");

        const QList<QPair<int, QString>> inputs{{3, "30"}, {4, "101.3千帕"}, {16, "5"}, {17, "10"},
                                                {18, "1"},  {19, "3.05"},     {20, "1"}, {22, "6"}};
        for (const auto& [n, v] : inputs) set(n, v);
        test::click(w_, "Command3");
        QCOMPARE(text(25), "3.706");
        MessageRecorder messages;
        set(4, "101325Pa");
        test::click(w_, "Command3");
        QCOMPARE(messages.messages(), QStringList{refused.arg("当地大气压 Pa[Kpa]", "Kpa")});
        QCOMPARE(text(25), "");
        QCOMPARE(text(1), "");
        set(4, "101.3");
        set(22, "6000mm");
        QCOMPARE(text(21), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(21))->toolTip(), refused.arg("油罐直径 D[m]", "m"));
        messages.clear();
        test::click(w_, "Command3");  // C1 is derived, not entered: D alone is named
        QCOMPARE(messages.messages(), QStringList{refused.arg("油罐直径 D[m]", "m")});

        pick(kFloating);
        const QList<QPair<int, QString>> floating{{4, "1.2"}, {16, "3"}, {17, "1.5"}, {23, "30"}, {24, "101.3"},
                                                  {19, "64"}, {20, "20"}, {21, "1"},   {22, "10"}};
        for (const auto& [n, v] : floating) set(n, v);
        test::click(w_, "Command3");
        const QString loss = text(25);
        set(20, "20 m");
        test::click(w_, "Command3");
        QCOMPARE(text(25), loss);
        set(20, "20 ^m");
        test::click(w_, "Command3");
        QCOMPARE(messages.messages().last(), refused.arg("油罐直径 D[m]", "m"));
        set(23, "120");  // P* fails, and its reason is P*'s alone
        pick(kDome);
        QCOMPARE(test::child<QLineEdit>(w_, box(18))->toolTip(), "必须输入");
        for (int n : {18, 25}) QCOMPARE(test::child<QLineEdit>(w_, box(n))->placeholderText(), "");
    }

    void floatingRoofDerivesSealLossAndVapourFunction() {
        set(4, "1.2");  // under 拱顶罐 these derive nothing
        set(16, "3");
        set(17, "1.5");
        set(23, "30");
        set(24, "101.3");
        QCOMPARE(text(3), "");
        QCOMPARE(text(18), "");

        pick(kFloating);
        set(4, "1.2");
        set(16, "3");
        set(17, "1.5");
        QCOMPARE(text(3), "20.9043");
        set(23, "30");
        set(24, "101.3");
        QCOMPARE(text(18), ".0876");

        set(16, "-3");  // a negative wind speed
        QCOMPARE(text(3), "");
        set(23, "120");  // Py above Pa
        QCOMPARE(text(18), "");
        QVERIFY(test::child<QLineEdit>(w_, box(18))->toolTip().contains("Py不能大于当地大气压Pa"));
        set(24, "0");
        QCOMPARE(text(18), "");
    }

    void aTypedTypeMatchingNoItemDerivesOnlyThePressure() {
        set(5, "1000");
        set(10, "1");
        set(14, "64");
        set(12, "20");
        set(13, "30");
        set(7, "3000");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "1.116");
        set(25, "");
        QCOMPARE(text(1), "1.116");

        test::setComboText(w_, "Combo1", "球罐");
        MessageRecorder messages;
        set(7, "2000");
        QCOMPARE(text(6), "33.333");
        set(22, "5");
        QCOMPARE(text(21), "");
        set(25, "3");
        QCOMPARE(text(1), "1.116");
        test::click(w_, "Command2");  // computes nothing, and says so
        test::click(w_, "Command3");
        QCOMPARE(messages.messages(), QStringList(2, "无法计算，请检查：\n“请选择贮罐类型”：请从列表中选择"));
        QCOMPARE(text(15), "");
        QCOMPARE(text(25), "");
        QCOMPARE(text(1), "");
        messages.clear();
        for (int n : {10, 6, 3, 4, 16, 17, 18, 19, 20, 21, 22, 23}) doubleClick(n);
        QVERIFY(messages.messages().isEmpty());
        QVERIFY(!openWindow("tlxs"));
        set(12, "40");
        QCOMPARE(text(11), "35.");
    }

    // The tank-type list is a single-line box like the others: a composition
    // given up or left by Tab gives back the type.
    void theTankTypeListKeepsItsTypeThroughACompositionTakingNothing() {
        pick(kFloating);
        auto* combo = test::child<QComboBox>(w_, "Combo1");
        auto compose = [combo](const QString& preedit) {
            QInputMethodEvent e(preedit, {});
            QApplication::sendEvent(combo, &e);
        };
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        combo->setFocus();
        combo->lineEdit()->selectAll();
        compose("gong");
        QCOMPARE(combo->currentText(), "");
        compose({});
        QCOMPARE(combo->currentText(), kFloating);
        compose("gong");
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(combo->currentText(), kFloating);
    }

    // A commit completes the type as typing does; a pasted block is refused
    // in the program's own message box, which names the list.
    void theTankTypeListCompletesACommitAndRefusesABlock() {
        auto* combo = test::child<QComboBox>(w_, "Combo1");
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        combo->setFocus();
        combo->clearEditText();
        QInputMethodEvent commit;
        commit.setCommitString("浮");
        QApplication::sendEvent(combo, &commit);
        QCOMPARE(combo->currentText() + "|" + combo->lineEdit()->selectedText(), kFloating + "|顶油罐");
        MessageService* trap = MessageService::install(nullptr);
        QString shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) shown = box->text(), box->close();
        });
        closer.start(20);
        QGuiApplication::clipboard()->setText(kDome + "\r\n" + kInternal);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier), loop.quit(); });
        loop.exec();
        MessageService::install(trap);
        QCOMPARE(shown, "“请选择贮罐类型”：粘贴的内容不止一项，请只复制一项！");
        QCOMPARE(combo->currentText(), kFloating);
    }

    // --- the switch -----------------------------------------------------

    void switchingClearsTheWorkingSideAndTheBoxesWhoseMeaningChanges() {
        pick(kFloating);
        for (int n : {5, 6, 7}) set(n, "7");
        set(2, "5");
        set(22, "10");   // Ff
        set(19, "64");   // Mv
        set(20, "20");   // D
        set(23, "30");   // Py
        set(24, "101.3");
        QCOMPARE(text(18), ".0876");
        set(4, "1.2");
        set(16, "3");
        set(17, "1.5");
        set(21, "1");    // Kc, the product factor
        test::click(w_, "Command3");
        QVERIFY(!text(25).isEmpty());
        QVERIFY(!text(1).isEmpty());

        pick(kFloating);  // the same type again keeps the breathing side
        for (int n : {5, 6, 7}) QCOMPARE(text(n), "");
        QCOMPARE(text(2), "100000");
        QCOMPARE(text(1), "");
        // What the switch empties is as at load: empty, with no reason to give.
        for (int n : {1, 11, 15})
            QVERIFY2(test::child<QLineEdit>(w_, box(n))->placeholderText().isEmpty(), qPrintable(box(n)));
        QCOMPARE(text(3), "20.9043");
        QVERIFY(!text(25).isEmpty());

        pick(kInternal);
        // Kept: the same quantity under both floating roofs.
        QCOMPARE(text(18), ".0876");
        QCOMPARE(text(19), "64");
        QCOMPARE(text(20), "20");
        QCOMPARE(text(22), "10");
        QCOMPARE(text(23), "30");
        QCOMPARE(text(24), "101.3");
        QCOMPARE(text(21), "1");  // the product factor Kc under both
        // Cleared: Ft is no Fd, Kt no Kd, V no Kc, n no K8; the old result is gone.
        for (int n : {3, 4, 16, 17, 25}) QVERIFY2(text(n).isEmpty(), qPrintable(box(n)));
        QCOMPARE(text(1), "");
        QCOMPARE(text(11), "");  // Py follows its two cleared boxes

        set(18, "9");
        set(23, "30 kPa");  // read under its own caption again after the switch back
        pick(kDome);
        for (int n : {3, 4, 16, 17, 18, 19, 20, 21, 22, 25}) QVERIFY2(text(n).isEmpty(), qPrintable(box(n)));
        pick(kFloating);
        QCOMPARE(text(18), ".0876");  // P* follows the Py and Pa still held
        QCOMPARE(text(3), "");
    }

    // --- compute buttons ------------------------------------------------

    void workingLossesOfTheFloatingRoofs() {
        pick(kFloating);
        set(5, "20");
        set(6, "0.00257");
        set(7, "750");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "38.55");
        QCOMPARE(text(1), "38.55");
        pick(kInternal);
        set(5, "20");
        set(6, "0.00257");
        set(7, "750");
        set(8, "4");
        set(9, "0.3");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "40.863");
        MessageRecorder messages;
        set(5, "0");  // a diameter of 0 divides by zero
        test::click(w_, "Command2");
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n“油罐直径 D[m]”：须大于0"});
        QCOMPARE(text(15), "");
        QCOMPARE(text(1), "");
    }

    // After a good press a bad entry is named, and neither the loss nor the
    // total keeps the good press's value.
    void domeWorkingLossLeavesNoOldValueAndNoNegativeLoss() {
        set(9, "1");
        set(10, "1");
        set(11, "25");
        set(14, "64");
        set(5, "1000");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "1.116");
        QCOMPARE(text(1), "1.116");
        MessageRecorder messages;
        set(5, "");
        test::click(w_, "Command2");
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n“泵送液体入罐量 V1[m^3]”：未输入数值"});
        QCOMPARE(text(15), "");
        QCOMPARE(text(1), "");
        QCOMPARE(test::child<QLineEdit>(w_, box(15))->placeholderText(), "无法计算");

        messages.clear();
        set(5, "1000");
        set(14, "172.5");  // 690 − 4u = 0
        test::click(w_, "Command2");
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY(messages.messages()[0].contains("不能等于172.5"));
        QCOMPARE(text(15), "");
        // u 200: 25000 / ((690 − 800) × 51.6) = −4.405 m³/a was shown; no loss is negative.
        set(14, "200");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "0");
        QCOMPARE(text(1), "0");
        QVERIFY(test::child<QLabel>(w_, "Label30")->text().contains("大呼吸量按0计"));
        set(14, "64");
        test::click(w_, "Command2");
        QCOMPARE(text(15), "1.116");
        QCOMPARE(test::child<QLabel>(w_, "Label30")->text(), "");
    }

    // Was: a click changed nothing, though the boxes' tip promises an update.
    void aClickOnAResultBoxComputesItAsItsButtonDoes() {
        for (const auto& [n, v] : {std::pair{9, "1"}, {10, "1"}, {11, "25"}, {14, "64"}, {5, "2000"}}) set(n, v);
        test::clickBox(w_, box(15));
        QCOMPARE(text(15), "2.233");
        // Computed as it stands, the number stays selectable.
        auto* result = test::child<QLineEdit>(w_, box(15));
        result->setCursorPosition(3);
        const QRect caret = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QTest::mouseDClick(w_->windowHandle(), Qt::LeftButton, {}, result->mapTo(w_, caret.center()));
        QCOMPARE(result->selectedText(), "233");
        MessageRecorder messages;
        test::clickBox(w_, box(25));  // every breathing entry empty
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(text(1), "");
    }

    void domeBreathingLossNamesEmptyBoxesAndTheTotalFollows() {
        MessageRecorder messages;
        test::click(w_, "Command3");  // every box empty
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY(messages.messages()[0].contains("“罐内油品本体温度下蒸汽压 P[Kpa]”：未输入数值"));
        QCOMPARE(text(25), "");
        QCOMPARE(text(1), "");
        // Read by their leading numbers: a unit after the number is no error.
        const QList<QPair<int, QString>> inputs{{3, "30kPa"}, {4, "101.3 kPa"}, {16, "5"}, {17, "10℃"}, {18, "1"},
                                                {19, "3.05"}, {20, "1"}, {21, "1"}};
        for (const auto& [n, v] : inputs) set(n, v);
        set(22, "20");  // D of 9.14 or more: C1 becomes 1
        QCOMPARE(text(21), "1");
        test::click(w_, "Command3");
        QCOMPARE(text(25), "52.013");
        QCOMPARE(text(1), "52.013");  // the working loss is empty and counts as 0
        messages.clear();
        set(15, "-5");  // a loss typed over is read as an amount: no negative total
        QCOMPARE(text(1), "");
        QVERIFY(messages.messages().isEmpty());
        set(15, "");
        QCOMPARE(text(1), "52.013");
        messages.clear();
        set(3, "101.3");  // P equals Pa
        test::click(w_, "Command3");
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n罐内油品本体温度下蒸汽压P须小于当地大气压"});
        QCOMPARE(text(25), "");
        QCOMPARE(text(1), "");
    }

    void floatingRoofBreathingLosses() {
        pick(kFloating);
        set(22, "10");
        set(3, "20.9043");
        set(20, "20");
        set(18, ".0876");
        set(19, "64");
        set(21, "1");
        test::click(w_, "Command3");
        QCOMPARE(text(25), "3562.3523");
        QCOMPARE(text(1), "3562.352");
        MessageRecorder messages;
        set(21, "");
        test::click(w_, "Command3");
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n“油品系数 Kc”：未输入数值"});
        QCOMPARE(text(25), "");

        pick(kInternal);
        set(3, "0.5");   // Fd
        set(4, "3.66");  // Kd
        set(16, "22");   // Kc, rim seal
        set(17, "0.45"); // K8
        set(18, ".0876");
        set(22, "10");   // Fm, the fittings term
        set(21, "1");    // Kc, the product factor
        test::click(w_, "Command3");
        QCOMPARE(text(25), "2982.0442");
        // Crude oil, Kc 0.4: 0.45 × (22 × 20 + 10 + 0.5 × 3.66 × 20²) × 0.0876 × 64 × 0.4
        // = 0.45 × 1182 × 0.0876 × 64 × 0.4 = 1192.817664 kg/a; it read 2982.0442 with Kc fixed at 1.
        set(21, "0.4");
        test::click(w_, "Command3");
        QCOMPARE(text(25), "1192.8177");
        set(22, "");
        test::click(w_, "Command3");
        QCOMPARE(text(25), "");
    }

    // --- double-click help ----------------------------------------------

    void doubleClickHelpFollowsTheTankType() {
        struct Expect {
            int box;
            const char* dome;
            const char* floating;
            const char* internal;
        };
        // "=name": opens that table; otherwise the start of the message; "" nothing.
        const Expect matrix[] = {
            {10, "汽油K1=1", "", ""},
            {6, "", "若装气油的贮罐", "若装气油的贮罐"},
            {3, "", "要求输入密封相关系数Kt", "Fd顶板焊接系数"},
            {4, "", "=mfxs", "顶板接缝系数Kd"},
            {16, "", "", "=边圈密封损耗系数"},
            {17, "=tlxs", "=mfxs", "单位换算系数K8=0.45"},
            {18, "=tlxs", "蒸汽压函数无量纲", "蒸汽压函数无量纲"},
            {19, "单位换算系数,K2=3.05", "", ""},
            {20, "汽油K3=1", "", ""},
            // The floating-roof method: Kc 0.4 for crude oil, 1 for every other product (gasoline read 0.1).
            {21, "小直径油罐修正系数C1", "油品系数，原油Kc=0.4，汽油及其他油品Kc=1",
             "油品系数，原油Kc=0.4，汽油及其他油品Kc=1"},
            {22, "", "Ff浮盘附件", "Ff浮盘附件"},
            {23, "", "油品液面的平均蒸汽压", "油品液面的平均蒸汽压"},
            {5, "", "", ""},
            {7, "", "", ""},
            {2, "", "", ""},
        };
        const QString types[] = {kDome, kFloating, kInternal};
        for (int t = 0; t < 3; ++t) {
            pick(types[t]);
            for (const Expect& e : matrix) {
                const QString expected = QString::fromUtf8(t == 0 ? e.dome : t == 1 ? e.floating : e.internal);
                MessageRecorder messages;
                const int windowsBefore = ToolRegistry::instance().openWindows().size();
                doubleClick(e.box);
                const QString where = types[t] + " " + box(e.box);
                if (expected.startsWith('=')) {
                    QVERIFY2(messages.messages().isEmpty(), qPrintable(where));
                    QVERIFY2(openWindow(expected.mid(1)), qPrintable(where));
                    openWindow(expected.mid(1))->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                } else if (expected.isEmpty()) {
                    QVERIFY2(messages.messages().isEmpty(), qPrintable(where));
                    QCOMPARE(ToolRegistry::instance().openWindows().size(), windowsBefore);
                } else {
                    QCOMPARE(messages.messages().size(), 1);
                    QVERIFY2(messages.messages().first().startsWith(expected), qPrintable(where));
                }
            }
        }
    }

    void tableWindowsOpenOnceAndAnewAfterClosing() {
        doubleClick(18);
        QWidget* first = openWindow("tlxs");
        QVERIFY(first);
        doubleClick(18);
        QCOMPARE(openWindow("tlxs"), first);
        int tables = 0;
        for (QWidget* w : ToolRegistry::instance().openWindows()) tables += w->objectName() == "tlxs";
        QCOMPARE(tables, 1);

        pick(kFloating);
        doubleClick(4);
        QWidget* seals = openWindow("mfxs");
        doubleClick(17);
        QCOMPARE(openWindow("mfxs"), seals);
        seals->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openWindow("mfxs"));
        doubleClick(17);
        QVERIFY(openWindow("mfxs"));
    }

    // --- the other window -----------------------------------------------

    void theButtonOpensTheProtectionDistanceToolPassingNothing() {
        set(5, "1000");
        test::click(w_, "Command1");
        QWidget* tool = openWindow(kProtectionTool);
        QVERIFY(tool);
        test::click(w_, "Command1");
        QCOMPARE(openWindow(kProtectionTool), tool);
        QCOMPARE(text(5), "1000");
    }

    void reopeningLoadsTheStoredState() {
        pick(kInternal);
        set(5, "20");
        set(16, "22");
        test::closeAllTools();
        w_ = test::openTool(kWindow);
        QCOMPARE(test::child<QComboBox>(w_, "Combo1")->currentText(), kDome);
        QCOMPARE(text(5), "");
        QCOMPARE(text(16), "");
        QCOMPARE(text(8), "51.6");
        QCOMPARE(caption(6), "泵送液体入罐量 V1[m^3]：");
    }
};

KORRIMET_UI_TEST_MAIN(TankLossWindowTest)
#include "tank_losses_window_uitest.moc"
