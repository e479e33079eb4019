/*
 * Exercises the puff-model risk window through its named controls. Command1 computes one point
 * into Text7, and Command2 runs a grid that writes a table file and opens a grid viewer. Command4
 * searches the critical distance into Text16, Command5 traces contour points into a second file
 * and viewer, and Command3 opens help. The tests check the progress bar these runs move,
 * cancelling by a second press or Escape, and which files and viewer texts remain after success,
 * refusal or cancelling. init deletes both result files before opening a fresh window, so every
 * existence check reflects only the current test.
 */
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QPushButton>
#include <QTest>
#include <QScopeGuard>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "common/widgets/window_run.h"
#include "common/widgets/grid_run.h"
#include "common/widgets/loop_progress.h"
#include "common/widgets/report_box.h"
#include "platform/result_folder.h"
#include "support/ui_support.h"

using namespace korrimet;

namespace {

const QString kNoPoints = QStringLiteral("尚未计算网格临界点坐标：请在烟团模式窗口中按“网格临界点坐标”计算。");
const QString kWindow = "风险评价之烟团模式";
const QString kHelp = "风险评价之烟团帮助";
const QString kGrid = "风险评价烟团之网格计算结果";
const QString kPoints = "风险评价烟团模式之临界点坐标";
const QString kCritical = "请输入临界浓度（mg/M^3)";

QString shown(const QByteArray& bytes) {
    // Makes file bytes comparable with viewer text: it reads them as Latin-1 and turns CR LF into
    // a line feed before lone CR, so a closing \r\r\n becomes two line breaks, not three.
    return QString::fromLatin1(bytes).replace("\r\n", "\n").replace('\r', '\n');
}
// Returns the registered window for a tool class; the tests read null as no such window open.
QWidget* window(const QString& className) { return ToolRegistry::instance().window(className); }
QString boxText(const QString& className) { return test::viewerText(window(className)); }
// Builds one line of a refusal in the window's form: the quoted label, a full-width colon, then
// the reason.
QString named(const QString& label, const QString& reason) { return "“" + label + "”：" + reason; }
}  // namespace

class PuffWindowTest : public QObject {
    Q_OBJECT

    QWidget* w_ = nullptr;
    // ProgressBar1 is a LoopProgress, whose loop range and value are read as floats.
    LoopProgress* bar() const { return test::child<LoopProgress>(w_, "ProgressBar1"); }
    static QString gridPath() { return resultFilePath("风险评价计算结果.txt"); }
    static QString pointsPath() { return resultFilePath("testfile.txt"); }

private slots:
    // Switches QStandardPaths to its test locations once, before any window opens.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Deleting both files here lets later QFile::exists checks tell whether this test's runs
        // wrote or removed them.
        QFile::remove(gridPath());
        QFile::remove(pointsPath());
        w_ = test::openTool(kWindow);
    }
    void cleanup() { test::closeAllTools(); }

    void pointAtTheDefaults() {
        QCOMPARE(w_->windowTitle(), "风险评价之多烟团模式计算");
        // Label12 echoes the X, Y and third point entries joined by commas, here at their default
        // texts.
        QCOMPARE(test::child<QLabel>(w_, "Label12")->text(), "200,100,0");
        test::click(w_, "Command1");
        QCOMPARE(test::text(w_, "Text7"), "0.203904");
    }

    void anEntryThatCannotBeUsedIsNamedAndLeavesNoPoint() {
        // Each row pairs a box and an entry it cannot take with the label and reason the refusal
        // must name, against the default result 0.203904 in Text7.
        test::expectBadEntriesNamed(w_, "Command1", "Text7", "0.203904",
                                    {{"Text1", "x", named("Q(事故期间烟团排放量:mg)", "不是有效的数值")},
                                     {"Text4", "0", named("σz(Z方向扩散系数)", "须大于0")},
                                     {"Text8", "x", named("X0(烟团中心坐标)", "不是有效的数值")},
                                     {"Text10", "abc", named("Z0(烟团中心坐标)", "不是有效的数值")},
                                     {"Text17", "", named("Y(下风向地面某点坐标Y)", "未输入数值")},
                                     {"Text18", "1e999", named("X(下风向地面某点坐标X)", "数值超出可计算的范围")}});
    }

    void sigmaXAndSigmaYFollowEachOther() {
        auto* sx = test::child<QLineEdit>(w_, "Text2");
        auto* sy = test::child<QLineEdit>(w_, "Text3");
        sx->setFocus();
        sx->selectAll();
        QTest::keyClicks(sx, "150");
        // Text2 and Text3 mirror each other both ways, even for text that is not a number.
        QCOMPARE(sy->text(), "150");
        // Typing inside the text keeps the caret where it is.
        sx->setCursorPosition(1);
        QTest::keyClicks(sx, "2");
        QCOMPARE(sx->text(), "1250");
        // Inserting 2 at position 1 gives 1250 with the caret after the 2, so the mirroring does
        // not move the caret.
        QCOMPARE(sx->cursorPosition(), 2);
        QCOMPARE(sy->text(), "1250");
        sy->setText("abc");
        QCOMPARE(sx->text(), "abc");
    }

    void thePointLabelFollowsTheBoxesAsTyped() {
        test::setText(w_, "Text17", "");
        // The label shows the entries as typed: an empty Y leaves two adjacent commas, and 1e3 is
        // not turned into 1000.
        QCOMPARE(test::child<QLabel>(w_, "Label12")->text(), "200,,0");
        test::setText(w_, "Text18", "1e3");
        QCOMPARE(test::child<QLabel>(w_, "Label12")->text(), "1e3,,0");
        auto* label = test::child<QLabel>(w_, "Label12");
        auto* close = test::child<QLabel>(w_, "Label13");
        // Label13 must start past the widened label text, with two pixels of slack.
        QVERIFY(close->x() > label->x() + label->fontMetrics().horizontalAdvance("1e3,,0") - 2);
    }

    void editingAGridBoxResetsTheBarToTheXRange() {
        // Hiding the bar and moving its value first shows that one grid-box edit both shows the
        // bar and resets it.
        bar()->setVisible(false);
        bar()->setLoopValue(60);
        test::setText(w_, "Text11", "50");
        QVERIFY(!bar()->isHidden());
        QCOMPARE(bar()->loopMin(), 0.0f);
        QCOMPARE(bar()->loopMax(), 5000.0f);
        QCOMPARE(bar()->loopValue(), 0.0f);
        test::setText(w_, "Text13", "2500.9");
        // An X range of 2500.9 gives a bar maximum of 2500: only the whole part counts.
        QCOMPARE(bar()->loopMax(), 2500.0f);
    }

    void anXRangeWithoutAWholeNumberLeavesTheBarAlone() {
        test::setText(w_, "Text13", "1.5");
        // 1.5 gives 1, a usable maximum, before the loop tries entries that give none.
        QCOMPARE(bar()->loopMax(), 1.0f);
        bar()->setLoopValue(1);
        // Empty, non-numeric, 0.9 (whole part 0) and -20 all leave the bar at maximum 1 and value
        // 1, and so does editing Text12 meanwhile.
        for (const char* text : {"", "abc", "0.9", "-20"}) {
            test::setText(w_, "Text13", text);
            test::setText(w_, "Text12", QString("7") + text);
            QCOMPARE(bar()->loopMax(), 1.0f);
            QCOMPARE(bar()->loopValue(), 1.0f);
        }
    }

    void gridRunWritesTheTableAndItsWindowDeletesIt() {
        test::click(w_, "Command2");
        const QByteArray bytes = test::fileBytes(gridPath());
        const QList<QByteArray> lines = bytes.split('\r');
        // Splitting on CR gives the header, rows for x from 0 to 5000 in steps of 500, an empty
        // piece between the last two CRs, and the closing LF.
        QCOMPARE(lines.size(), 14);  // header, 11 rows, the empty rest before the final line end
        QCOMPARE(lines[0], "X=\\c/Y=;y=0;y=100;y=200;y=300;y=400;y=500;y=600;y=700;y=800;y=900;y=1000;");
        QVERIFY(lines[1].startsWith("x=0;0.380943;0.336181;0.231053;"));
        QVERIFY(lines[1].endsWith(";1.5E-05;1E-06;"));
        // Far from the puff, every one of the eleven cells is written 1E-08.
        QCOMPARE(lines[11], "x=5000;" + QByteArray("1E-08;").repeated(11));
        QVERIFY(bytes.endsWith("1E-08;\r\r\n"));
        QWidget* viewer = window(kGrid);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), "风险评价之烟团模式网格计算结果");
        QCOMPARE(boxText(kGrid), shown(bytes));
        QCOMPARE(test::child<QWidget>(viewer, "RichTextBox1")->toolTip(),
                 "此计算结果可以复制到WORD中,采用文字转换为表格的形式得到规范数据表!");
        // After a grid run the bar stands full at the X range of 5000.
        QCOMPARE(bar()->loopMax(), 5000.0f);
        QCOMPARE(bar()->loopValue(), 5000.0f);
        viewer->close();
        // Closing the grid viewer deletes the table file.
        QVERIFY(!QFile::exists(gridPath()));
    }

    void aRunWhileTheGridIsOpenShowsTheNewGrid() {
        test::click(w_, "Command2");
        const QByteArray before = test::fileBytes(gridPath());
        test::setText(w_, "Text13", "500");
        test::click(w_, "Command2");
        const QByteArray bytes = test::fileBytes(gridPath());
        QVERIFY(bytes != before);
        // Shrinking the X range to 500 ends the rows at x=500, and the viewer that is already open
        // shows the new file.
        QVERIFY(bytes.contains("\rx=500;") && !bytes.contains("\rx=1000;"));
        QCOMPARE(boxText(kGrid), shown(bytes));
    }

    void gridsThatCannotRunAreRefused() {
        MessageRecorder messages;
        // A spacing of 0.5 counts as zero and is refused with its own message before anything
        // runs.
        test::setText(w_, "Text12", "0.5");
        test::click(w_, "Command2");
        test::setText(w_, "Text12", "500");
        test::setText(w_, "Text14", "abc");
        test::click(w_, "Command2");
        // The second refusal names the Y range; neither press writes a file or opens the viewer.
        QCOMPARE(messages.messages(), (QStringList{"网格间距不能为0，否则计算无法结束，请检查输入！",
                                                   "无法计算，请检查：\n" + named("横向范围（Y）", "不是有效的数值")}));
        QVERIFY(!QFile::exists(gridPath()));
        QVERIFY(!window(kGrid));
    }

    void aGridOfParametersThatCannotBeUsedDoesNotRun() {
        test::setText(w_, "Text4", "0");
        test::setText(w_, "Text13", "0");
        test::setText(w_, "Text14", "100");
        MessageRecorder messages;
        test::click(w_, "Command2");
        QVERIFY(!QFile::exists(gridPath()));
        // The grid boxes alone would run; σz of 0 is refused before any file is written.
        QCOMPARE(messages.messages(), QStringList{"无法计算，请检查：\n" + named("σz(Z方向扩散系数)", "须大于0")});
    }

    void criticalDistanceAtTheDefaults() {
        test::click(w_, "Command4");
        QCOMPARE(test::text(w_, "Text16"), "450.47");
        // The distance search leaves the bar full at 100 rather than at the distance found.
        QCOMPARE(bar()->loopMax(), 100.0f);
        QCOMPARE(bar()->loopValue(), 100.0f);
    }

    void theDistanceSearchMovesTheBarAndTheWindowAnswers() {
        QList<float> seen;
        // Records the bar value at each change, while the 5 ms timer counts event-loop turns
        // during the search to show the window keeps answering.
        connect(bar(), &QProgressBar::valueChanged, this, [&] { seen << bar()->loopValue(); });
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
        tick.start(5);
        test::click(w_, "Command4");
        QVERIFY(ticks > 0);
        QCOMPARE(test::text(w_, "Text16"), "450.47");
        QVERIFY(seen.size() >= 2);
        QCOMPARE(seen.last(), 100.0f);
        // The bar moved at least twice, ended at 100 and never passed it.
        QVERIFY(*std::max_element(seen.begin(), seen.end()) <= 100.0f);
    }

    void aCriticalConcentrationThatCannotBeOneIsRefused() {
        // A stale distance in Text16 shows that each refused search clears it.
        test::setText(w_, "Text16", "12");
        MessageRecorder messages;
        for (const char* text : {"", "abc", "0", "-0.03"}) {
            test::setText(w_, "Text15", text);
            test::click(w_, "Command4");
            test::click(w_, "Command5");
        }
        const QStringList reasons = {"未输入数值", "不是有效的数值", "须大于0", "须大于0"};
        QCOMPARE(messages.messages().size(), 8);
        // Each critical entry is pressed on both searches, so message i belongs to reason i/2: two
        // messages for empty, two for non-numeric and four for not above zero.
        for (int i = 0; i < 8; ++i) QCOMPARE(messages.messages()[i], "无法计算，请检查：\n" + named(kCritical, reasons[i / 2]));
        QCOMPARE(test::text(w_, "Text16"), "");
        QVERIFY(!QFile::exists(pointsPath()));
        QVERIFY(!window(kPoints));
    }

    void searchesThatFindNoCriticalPointSaySo() {
        MessageRecorder messages;
        test::setText(w_, "Text15", "1");  // above the puff centre's concentration
        test::setText(w_, "Text16", "12");
        test::click(w_, "Command4");
        // A search that finds no point clears the 12 typed into Text16 beforehand.
        QCOMPARE(test::text(w_, "Text16"), "");
        test::click(w_, "Command5");
        test::setText(w_, "Text15", "0.03");
        test::setText(w_, "Text2", "0");
        test::click(w_, "Command4");
        QCOMPARE(messages.messages().size(), 3);
        QVERIFY(messages.messages()[0].startsWith("下风向轴线上找不到浓度等于临界浓度的点"));
        // The contour press reports the same no-crossing message as the distance search.
        QCOMPARE(messages.messages()[1], messages.messages()[0]);
        // σy follows σx.
        QCOMPARE(messages.messages()[2], "无法计算，请检查：\n" + named("σx(x方向扩散系数)", "须大于0") + "\n" +
                                             named("σy(Y方向扩散系数)", "须大于0"));
        QVERIFY(!window(kPoints));
    }

    void aWindowClosedWhileItsRefusalIsReadGoesOnceThePressHasEnded() {
        QSignalSpy gone(w_, &QObject::destroyed);
        // Several lines and a tab make Text2 unusable, so Command4 shows a refusal.
        test::setText(w_, "Text2", "12.5\n34\n5\t6");
        test::ReadingRecorder messages(100);
        QEventLoop program;  // the application's exec()
        // closeAllWindows is queued behind this call, so it runs while the refusal is shown inside
        // the press; the window must still exist when the click returns.
        QTimer::singleShot(0, &program, [&] {
            QTimer::singleShot(0, qApp, &QApplication::closeAllWindows);  // the session ends meanwhile
            test::click(w_, "Command4");
            QCOMPARE(messages.messages().size(), 1);
            QCOMPARE(gone.size(), 0);
        });
        // The loop ends when the window is destroyed; the 30-second timer makes a window that
        // never goes fail the last check instead of hanging.
        connect(w_, &QObject::destroyed, &program, &QEventLoop::quit);
        QTimer::singleShot(30000, &program, &QEventLoop::quit);
        program.exec();
        QCOMPARE(gone.size(), 1);
    }

    void contourPointsAreWrittenShownAndKept() {
        test::click(w_, "Command5");
        const QByteArray bytes = test::fileBytes(pointsPath());
        QVERIFY(bytes.startsWith(" 0; 5; 10;"));
        QVERIFY(bytes.contains(" 450; 450.5; 445.5;"));
        QVERIFY(bytes.contains(" 20.5; 0;-66.7;"));
        QVERIFY(bytes.endsWith(";-450.5;\r\n"));
        QWidget* viewer = window(kPoints);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), "烟团模式之网格临界点坐标");
        QCOMPARE(boxText(kPoints), shown(bytes));
        // The contour run sets the bar range to the contour length, 450.5, and leaves the value at
        // 0.
        QCOMPARE(bar()->loopMax(), 450.5f);
        QCOMPARE(bar()->loopValue(), 0.0f);
        // A new run while the window is open shows its own points.
        test::setText(w_, "Text15", "0.1");
        test::click(w_, "Command5");
        const QByteArray second = test::fileBytes(pointsPath());
        QVERIFY(second != bytes);
        QCOMPARE(boxText(kPoints), shown(second));
        viewer->close();
        // Delivering deferred deletes makes sure the viewer is gone before checking that, unlike
        // the grid table, the points file is kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QFile::exists(pointsPath()));
    }

    void aContourRunThatFailsOrIsCancelledLeavesNoEarlierPoints() {
        test::click(w_, "Command5");
        QVERIFY(QFile::exists(pointsPath()));
        MessageRecorder messages;
        test::setText(w_, "Text15", "1");  // above the puff centre's concentration
        test::click(w_, "Command5");
        // A run that finds no contour removes the earlier file, and the viewer still open switches
        // to the no-points text.
        QVERIFY(!QFile::exists(pointsPath()));
        QCOMPARE(boxText(kPoints), kNoPoints);  // the open window no longer shows them

        test::setText(w_, "Text15", "0.03");
        test::click(w_, "Command5");
        QVERIFY(QFile::exists(pointsPath()));
        messages.clear();
        // A zero timer queues Escape so it arrives only once the pressed run is under way, which
        // cancels it.
        QTimer::singleShot(0, this, [&] { QTest::keyClick(w_, Qt::Key_Escape); });
        test::click(w_, "Command5");
        // A cancelled contour run also removes the file written just before it.
        QVERIFY(!QFile::exists(pointsPath()));
        QTimer::singleShot(0, this, [&] { QTest::keyClick(w_, Qt::Key_Escape); });
        test::click(w_, "Command4");
        // A cancelled distance search leaves Text16 empty, and each of the two cancellations gives
        // the same message.
        QCOMPARE(test::text(w_, "Text16"), "");
        QCOMPARE(messages.messages(), QStringList(2, kRunCancelledMessage));
    }

    // Was: no contour, the crossing falling between two steps of L, or a
    // station without one written as a point 9999.9 m away.
    void aNearFieldContourListsItsPointsAndNamesStationsWithoutOne() {
        // σx 8 (σy follows), σz 5 and a centre at X 100 give a contour only 60.88 long.
        test::setText(w_, "Text2", "8");
        test::setText(w_, "Text4", "5");
        test::setText(w_, "Text8", "100");
        MessageRecorder messages;
        test::click(w_, "Command5");
        // The X line and the Y line each hold one value: the station at 60.88 with its crossing at
        // Y 0.
        QCOMPARE(shown(test::fileBytes(pointsPath())), " 60.88;\n 0;\n");
        QCOMPARE(boxText(kPoints), shown(test::fileBytes(pointsPath())));
        // The negative side steps down by 5 from 60.88, so its stations without a crossing run
        // from 55.88 to 0.88.
        QCOMPARE(messages.messages(), QStringList{"以下断面（X，米）上找不到临界浓度点，坐标中未列出：\n"
                                                  "Y正向一侧：0～60\nY负向一侧：55.88～0.88"});
    }

    // Was the words "RichTextBox1", a control's name.
    void thePointsWindowWithoutAFileSaysNoContourWasComputed() {
        test::openTool(kPoints);
        // init removed the points file, so the viewer, opened directly, shows the no-points text.
        QCOMPARE(boxText(kPoints), kNoPoints);
    }

    void aGridRunCanBeCancelledAndLeavesNoEarlierGrid() {
        test::click(w_, "Command2");
        QVERIFY(QFile::exists(gridPath()));
        // A spacing of 1 in both directions makes the grid run long enough to cancel by a click.
        test::setText(w_, "Text12", "1");
        test::setText(w_, "Text11", "1");
        MessageRecorder messages;
        auto* button = test::child<QPushButton>(w_, "Command2");
        QTest::mouseClick(button, Qt::LeftButton);
        // While the run goes on, Command2 carries the cancel label, and a second click cancels.
        QCOMPARE(button->text(), "取  消");
        QTest::mouseClick(button, Qt::LeftButton);
        test::waitForRun(w_);
        QCOMPARE(messages.messages(), QStringList{kRunCancelledMessage});
        QVERIFY(!QFile::exists(gridPath()));
        // The viewer no longer shows rows from the earlier grid.
        QVERIFY(!boxText(kGrid).contains("x=0;"));
        // The button text returns to its compute label, inner spaces included.
        QCOMPARE(button->text(), "计     算 ");
    }

    // Qt paints group-box frames and scaled pixmaps with tasks on its global
    // pool: a run held there froze the painting of every window until it ended.
    void aRunLeavesQtsOwnThreadsToPainting() {
        QThreadPool* qtPool = QThreadPool::globalInstance();
        const int threads = qtPool->maxThreadCount();
        // With one thread, any task of this run on Qt's global pool would block every other task
        // there.
        qtPool->setMaxThreadCount(1);  // as on a one-core machine
        // The guard restores the count even when a failed check returns early from the test.
        const auto restore = qScopeGuard([&] { qtPool->setMaxThreadCount(threads); });
        // A 2600 by 2400 grid at spacing 1 keeps the run going through the checks below.
        test::setText(w_, "Text13", "2600");
        test::setText(w_, "Text12", "1");
        test::setText(w_, "Text14", "2400");
        test::setText(w_, "Text11", "1");
        MessageRecorder messages;
        QTest::mouseClick(test::child<QPushButton>(w_, "Command2"), Qt::LeftButton);
        WindowRun* run = test::runOf(w_);
        QVERIFY(run->running());
        // The running grid holds no thread of the global pool.
        QCOMPARE(qtPool->activeThreadCount(), 0);
        QFuture<int> task = QtConcurrent::run([] { return 1; });
        // A task queued on the pool must finish while the run is still going.
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 60000);
        QVERIFY(run->running());
        // Grabbing this window and a newly opened tool's window paints both during the run.
        QVERIFY(!w_->grab().isNull());
        QWidget* grid = test::openTool("二维稳态混合模式_河2");
        QVERIFY(!grid->grab().isNull());
        QVERIFY(run->running());
        // Escape cancels the run, so the test ends with exactly one cancel message.
        QTest::keyClick(w_, Qt::Key_Escape);
        test::waitForRun(w_);
        QCOMPARE(messages.messages(), QStringList{kRunCancelledMessage});
    }

    // Every button of the window was deaf for a moment after any run.
    void anotherButtonRunsRightAfterARun() {
        // The spy on the window's run counts both runs: the grid, then the distance search.
        QSignalSpy finished(test::runOf(w_), &WindowRun::finished);
        QTest::mouseClick(test::child<QPushButton>(w_, "Command2"), Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        QVERIFY(QFile::exists(gridPath()));
        // Command4 is clicked straight after finished fires, with no wait, and must start a run.
        QTest::mouseClick(test::child<QPushButton>(w_, "Command4"), Qt::LeftButton);
        test::waitForRun(w_);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(test::text(w_, "Text16"), "450.47");
    }

    void helpShowsItsSixLines() {
        test::click(w_, "Command3");
        QWidget* help = ToolRegistry::instance().window(kHelp);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), "风险评价之烟团计算帮助说明系统");
        const QString text = reportText(test::child<QTextEdit>(help, "RichTextBox1"));
        // Six lines mean five line feeds.
        QCOMPARE(text.count('\n'), 5);
        QVERIFY(text.startsWith("说明：\n    1、风险评价导则上未给出Q的单位；"));
        QVERIFY(text.endsWith("如果进度条长时间没有反应，请退出！"));
        QVERIFY(text.contains("\n    3、σx在计算中，一般与σy取相等值；\n"));
    }
};

KORRIMET_UI_TEST_MAIN(PuffWindowTest)
#include "puff_window_uitest.moc"
