#include "ClientFixture.h"
#include "GalleryScreens.h"
#include "TestUtils.h"
#include "WidthCheck.h"

#include "app/MyApp.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// An unbroken value, as a long name or address typed in one piece.
const QString longValue = QStringLiteral("Wide").repeated(125);

// Lets the window lay out what the last step changed.
void settleLayouts()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Types the long value into every editable text field on show, as a user would paste it.
void fillTextFields(QWidget &window)
{
    QList<QWidget *> roots{&window};
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(top) && top->isVisible())
            roots << top;
    for (QWidget *root : roots) {
        for (QLineEdit *field : root->findChildren<QLineEdit *>())
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
                field->selectAll();
                field->insert(longValue);
            }
        for (QTextEdit *field : root->findChildren<QTextEdit *>())
            if (field->isVisible() && !field->isReadOnly())
                field->setPlainText(longValue);
        for (QPlainTextEdit *field : root->findChildren<QPlainTextEdit *>())
            if (field->isVisible() && !field->isReadOnly())
                field->setPlainText(longValue);
    }
}

void closeDialogs()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
            dialog->close();
}

struct Look {
    bool dark;
    bool longValues;
};

class ScreenWidth : public ClientFixture, public ::testing::WithParamInterface<Look> {
protected:
    ScreenWidth() { storeServer(); }

    // The page in a run and a root window of its own, as the gallery draws it, then at each width.
    void expectFits(const ScreenGallery::Screen &screen)
    {
        ProviderContainer run;
        ASSERT_TRUE(TestUtils::await(run.read(themeProvider).setDarkMode(GetParam().dark)));
        {
            MyApp window;
            window.resize(ScreenGallery::sizes().front());
            QWidget *page = screen.build ? screen.build() : nullptr;
            if (page)
                window.navigator()->push(page);
            window.show();
            settleLayouts();
            if (screen.state)
                screen.state(window.navigator()->currentPage());
            if (GetParam().longValues)
                fillTextFields(window);
            // Narrowest first: a page opened narrow must follow the window as it widens.
            for (const QSize &size : ScreenGallery::sizes()) {
                window.resize(size);
                settleLayouts();
                const QStringList faults = WidthCheck::overflows(window, size.width());
                EXPECT_TRUE(faults.isEmpty()) << screen.name.toStdString() << " at " << size.width()
                                              << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            }
            closeDialogs();
        }
        settleLayouts();
    }
};

// Every page of the gallery, its sheets and dialogs included, fits each width: nothing is cut off at the
// right edge, nothing scrolls sideways that is not meant to, and no page widens the window.
TEST_P(ScreenWidth, EveryGalleryPageFitsEachWidth)
{
    for (const ScreenGallery::Screen &screen : galleryScreens(sim))
        expectFits(screen);
}

INSTANTIATE_TEST_SUITE_P(Looks, ScreenWidth,
                         ::testing::Values(Look{false, false}, Look{true, false}, Look{false, true},
                                           Look{true, true}),
                         [](const ::testing::TestParamInfo<Look> &info) {
                             return std::string(info.param.dark ? "Dark" : "Light") +
                                    (info.param.longValues ? "LongValues" : "SampleValues");
                         });

} // namespace
