#include "ScreenFixture.h"

#include "core/logging/AppLogger.h"
#include "features/SystemSettings/Model/AppLogListModel.h"
#include "features/SystemSettings/Presentation/AppLogPage.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

// Holds what a log page test shares: the opened page, the answer the file chooser gives and the
// number of times it was asked.
class AppLogView : public ScreenFixture {
protected:
    AppLogPage *open()
    {
        auto *logPage = new AppLogPage;
        // Fifty milliseconds keeps the press-and-hold test short.
        logPage->setLongPressMs(50);
        // The chooser reads exportFile when it is called, not when the page opens, so a test can
        // change the answer between two exports on the same page.
        logPage->setSaveFileChooser([this](QWidget *) -> QCoro::Task<std::optional<QString>> {
            ++choices;
            // An explicit copy: QCoro 0.8 moves from a returned lvalue.
            co_return std::optional<QString>(exportFile);
        });
        // The start page has to be swapped in before the push, so that the log page lies on top of
        // it.
        replaceSplash();
        navigator().push(logPage);
        return logPage;
    }
    QString count() { return on<QLabel>("logCountLabel")->text(); }
    bool clearEnabled() { return on<QToolButton>("clearLogButton")->isEnabled(); }
    QListView *list() { return on<QListView>("logList"); }
    // Needs exportFile to hold a path, since it is dereferenced. A file that can't be opened reads
    // as an empty string, which then fails the comparison in the test.
    QString readExport()
    {
        QFile file(*exportFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A path means the user chose that file; an empty optional means the user cancelled.
    std::optional<QString> exportFile = TestUtils::homeDir() + QStringLiteral("/export.txt");
    // Counts the chooser's calls, the one sign that a cancelled export got as far as asking.
    int choices = 0;
};

TEST(AppLogListModelTest, CountLineAndTileTime)
{
    EXPECT_EQ(AppLogListModel::countLine(0), QStringLiteral("0 entries"));
    EXPECT_EQ(AppLogListModel::countLine(1), QStringLiteral("1 entry"));
    EXPECT_EQ(AppLogListModel::countLine(5), QStringLiteral("5 entries"));
    // Month and day carry no leading zero while the time is padded: 14 March, 9:05:07 gives "3/14
    // 09:05:07".
    EXPECT_EQ(AppLogListModel::tileTime(QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7))),
              QStringLiteral("3/14 09:05:07"));
}

TEST_F(AppLogView, EmptyLogShowsNothingAndStillExportsTheHeader)
{
    open();
    EXPECT_EQ(count(), QStringLiteral("0 entries"));
    EXPECT_TRUE(on("emptyLogView")->isVisible());
    EXPECT_FALSE(clearEnabled());
    // Built before the click, while the log is in the same state as the one the page exports.
    const QString expected = AppLogger::buildExportText();
    click("exportLogButton");
    ASSERT_TRUE(waitUntil([this] { return QFile::exists(*exportFile); }))
        << "asked " << choices << " times; shown: " << feedback.shown.join(QLatin1Char('|')).toStdString();
    // The header's export time is taken when asked; the rest must match line for line.
    EXPECT_EQ(readExport().section(QLatin1Char('\n'), 2), expected.section(QLatin1Char('\n'), 2));
    // section(…, 2) above skips the title line and the time line, so their fixed parts are checked
    // here.
    EXPECT_TRUE(readExport().startsWith(QStringLiteral("TARNEL APP LOG\nExported : ")));
    EXPECT_EQ(QApplication::clipboard()->text(), readExport());
}

TEST_F(AppLogView, LevelFiltersCountAndClearFollowTheShownEntries)
{
    AppLogger::error(QStringLiteral("API"), QStringLiteral("first"));
    open();
    EXPECT_EQ(count(), QStringLiteral("1 entry"));
    EXPECT_TRUE(clearEnabled());
    AppLogger::error(QStringLiteral("Zone"), QStringLiteral("second"), QStringLiteral("trace"));
    EXPECT_EQ(count(), QStringLiteral("2 entries")) << "entries written while open appear at once";
    // The newest entry comes first: "second" was written last and sits in row 0.
    EXPECT_EQ(list()->model()->index(0, 0).data().toString(), QStringLiteral("second"));

    // Both entries are errors, so each of these levels shows none. Clear is then disabled although
    // the log itself still holds two entries.
    for (const char *chip : {"filterDEBUG", "filterINFO", "filterWARNING"}) {
        click(chip);
        EXPECT_EQ(count(), QStringLiteral("0 entries")) << chip;
        EXPECT_FALSE(clearEnabled()) << chip;
        EXPECT_TRUE(on<QPushButton>(chip)->isChecked());
        EXPECT_FALSE(on<QPushButton>("filterAll")->isChecked());
    }
    click("filterERROR");
    EXPECT_EQ(count(), QStringLiteral("2 entries"));
    click("filterAll");
    EXPECT_EQ(count(), QStringLiteral("2 entries"));

    click("clearLogButton");
    EXPECT_EQ(count(), QStringLiteral("0 entries"));
    EXPECT_FALSE(clearEnabled());
    // An entry written after clearing must count as one, not three, which shows that the old
    // entries are gone and that the page still listens.
    AppLogger::error(QStringLiteral("API"), QStringLiteral("third"));
    EXPECT_EQ(count(), QStringLiteral("1 entry"));
}

TEST_F(AppLogView, ExportMatchesTheLoggersText)
{
    AppLogger::error(QStringLiteral("API"), QStringLiteral("failed"), QStringLiteral("body\nline two"));
    open();
    const QString expected = AppLogger::buildExportText();
    click("exportLogButton");
    ASSERT_TRUE(waitUntil([this] { return QFile::exists(*exportFile); }));
    EXPECT_EQ(readExport().section(QLatin1Char('\n'), 2), expected.section(QLatin1Char('\n'), 2));

    // The first export's file has to go, or the check that cancelling saves nothing would find it.
    QFile::remove(*exportFile);
    exportFile.reset();
    click("exportLogButton");
    // The first export made the count 1, so 2 means the second click reached the chooser.
    ASSERT_TRUE(waitUntil([this] { return choices == 2; }));
    EXPECT_FALSE(QFile::exists(TestUtils::homeDir() + QStringLiteral("/export.txt")))
        << "cancel saves nothing";
}

TEST_F(AppLogView, TapOpensDetailsAndEveryCopyGivesTheLogLine)
{
    AppLogger::error(QStringLiteral("API"), QStringLiteral("failed"), QStringLiteral("details here"));
    auto *logPage = open();
    const QString line = logPage->model().entryAt(0).toLogLine();
    EXPECT_TRUE(line.endsWith(QStringLiteral("failed\n  details here")));
    // Measured before the tap, so that the height check below compares the closed tile with the
    // opened one.
    const QRect first = list()->visualRect(list()->model()->index(0, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(list()->model()->index(0, 0).data(AppLogListModel::ExpandedRole).toBool());
    EXPECT_GT(list()->visualRect(list()->model()->index(0, 0)).height(), first.height());

    // Emptied so that the text found afterwards can only come from the key press.
    QApplication::clipboard()->clear();
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(0, 0));
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), line);
    EXPECT_TRUE(bars.contains(QStringLiteral("Copied to clipboard")));

    // Press and hold copies and leaves the tile as it was.
    QApplication::clipboard()->clear();
    // Looked up again because the tile grew when it opened and its centre moved.
    const QPoint at = list()->visualRect(list()->model()->index(0, 0)).center();
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, at);
    // The button stays down until the text arrives, so the copy comes from the hold and not from
    // the release.
    ASSERT_TRUE(waitUntil([] { return !QApplication::clipboard()->text().isEmpty(); }));
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::clipboard()->text(), line);
    // The release that ends a hold must not count as a tap, which would close the tile again.
    EXPECT_TRUE(list()->model()->index(0, 0).data(AppLogListModel::ExpandedRole).toBool());
}

// From the keyboard the list shows which entry Return opens, and Return and Space open and close it.
TEST_F(AppLogView, TheKeyboardOpensTheRingedEntry)
{
    AppLogger::error(QStringLiteral("API"), QStringLiteral("failed"), QStringLiteral("details here"));
    open();
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    // Focus arrives as if by Tab, and that alone must give the list a current entry.
    list()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list()->currentIndex().isValid());
    auto *ring = list()->viewport()->findChild<QWidget *>(QStringLiteral("currentItemRing"));
    ASSERT_TRUE(waitUntil([&] {
        return ring && ring->isVisible() && ring->geometry().intersects(list()->visualRect(list()->currentIndex()));
    }));
    const QModelIndex entry = list()->currentIndex();
    // The order matters: Return opens the closed entry, then Space closes the same one.
    for (const auto &[key, expanded] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Space, false}}) {
        QTest::keyClick(list(), key);
        EXPECT_EQ(entry.data(AppLogListModel::ExpandedRole).toBool(), expanded) << key;
    }
}

TEST_F(AppLogView, ASelectedFilterChipHoldsItsWholeBoldLabel)
{
    open();
    for (const char *name : {"filterAll", "filterDEBUG", "filterINFO", "filterWARNING", "filterERROR"}) {
        auto *chip = on<QPushButton>(name);
        ASSERT_TRUE(chip);
        QTest::mouseClick(chip, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([chip] { return chip->isChecked(); })) << name;
        // Selected, the label turns bold 12 px; it must fit between the chip's 14 px paddings and borders.
        QFont bold = chip->font();
        bold.setPixelSize(12);
        bold.setBold(true);
        // Subtracts 28 px of padding and 4 px of border: a chip 80 px wide leaves 48 px for its
        // label.
        EXPECT_GE(chip->width() - 2 * 14 - 2 * 2, QFontMetrics(bold).horizontalAdvance(chip->text())) << name;
    }
}

} // namespace
