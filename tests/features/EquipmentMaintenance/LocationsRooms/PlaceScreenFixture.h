#pragma once

// The location and room screens as a user meets them: signed in against the stand-in over HTTPS, shown in
// the shell, driven through their views, fields and buttons.

#include "../EquipmentScreenFixture.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/ReorderableList.h"
#include "widgets/BHGImageUpload.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

class PlaceScreenFixture : public EquipmentScreenFixture {
protected:
    void storeMode(const QString &key, const std::optional<QString> &mode)
    {
        SharedPreferences &prefs = container.read(sharedPrefsProvider);
        ASSERT_TRUE(TestUtils::await(mode ? prefs.setString(key, *mode) : prefs.remove(key)));
    }

    // Takes down the bar on show (bars queue behind it) and forgets those seen.
    void clearBars()
    {
        app->messageBars()->dismiss(true);
        bars.clear();
    }

    // The named widget on the shell's page; fails the test when there is none.
    template <typename W = QWidget> W *find(const char *name)
    {
        W *widget = body() ? body()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the shell's page";
        return widget;
    }
    bool shows(const char *name)
    {
        QWidget *widget = body() ? body()->findChild<QWidget *>(QLatin1String(name)) : nullptr;
        return widget && widget->isVisibleTo(body());
    }
    void press(const char *name)
    {
        auto *button = find<QAbstractButton>(name);
        ASSERT_TRUE(button);
        TestUtils::click(button);
    }
    // Replaces the text of the field `name` (one line or several) by typing, as the user does.
    void typeInto(const char *name, const QString &text)
    {
        auto *edit = find(name);
        ASSERT_TRUE(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // The check's text under the field `name`; "" when none shows.
    QString errorOf(const char *name)
    {
        auto *label = body()->findChild<QLabel *>(QLatin1String(name) + QStringLiteral("_error"));
        return label && label->isVisibleTo(body()) ? label->text() : QString();
    }
    void answerConfirm(bool confirm)
    {
        ASSERT_TRUE(TestUtils::waitUntil([this] { return alert() != nullptr; }));
        QTest::mouseClick(
            alert()->findChild<QPushButton *>(confirm ? "confirmButton" : "confirmCancelButton"),
            Qt::LeftButton);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return alert() == nullptr; }));
    }

    // Makes `frame` `width` wide (the shell's own margins taken into account).
    void setWidth(RegistryListFrame *frame, int width)
    {
        for (int i = 0; i < 3 && frame->width() != width; ++i) {
            app->resize(app->width() + width - frame->width(), app->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(frame->width(), width);
    }
    template <typename Screen> bool waitListed()
    {
        return TestUtils::waitUntil(
            [this] { return bodyAs<Screen>() && !bodyAs<Screen>()->frame()->isLoading(); });
    }
    // Shows a new `Screen` and waits for its first page.
    template <typename Screen> Screen *openScreen(const AppPage &page)
    {
        const QPointer<Screen> before = bodyAs<Screen>();
        showPage(page);
        EXPECT_TRUE(TestUtils::waitUntil(
            [&] { return bodyAs<Screen>() && bodyAs<Screen>() != before.data() && body()->isVisible(); }));
        EXPECT_TRUE(waitListed<Screen>());
        return bodyAs<Screen>();
    }
    // The JSON texts the stand-in received for `procedure` from call `from` on, sorted (each call has a
    // connection of its own, so they may arrive in either order).
    QStringList sentSince(const QString &procedure, int from) const
    {
        QStringList sent;
        for (const Json &argument : sim.argumentsOf(procedure).mid(from))
            sent << JsonUtil::dump(argument);
        sent.sort();
        return sent;
    }
    // Rooms 101 to 100 + count besides the stand-in's, without pictures or date, in location 1.
    void addRooms(int count)
    {
        Json &table = sim.data().table(QStringLiteral("em_rooms"));
        for (int id = 101; id <= 100 + count; ++id)
            table.push_back(Json{{"ID", id},
                                 {"LocationID", 1},
                                 {"Name", JsonUtil::toStd(QStringLiteral("Bay %1").arg(id))},
                                 {"Description", ""},
                                 {"CreatedBy", "Marta Kovac"}});
    }

    // --- pictures ---
    ReorderableList *images() { return body()->findChild<ReorderableList *>("imageList"); }
    QStringList imageNames() { return images()->isVisibleTo(body()) ? images()->texts() : QStringList(); }
    QString subtitleOf(int row)
    {
        return images()->model()->index(row, 0).data(ReorderableListModel::SubtitleRole).toString();
    }
    bool addImageShown() { return shows("addImageButton"); }
    QString imageCount() { return find<QLabel>("imageCountLabel")->text(); }
    // Adds a picture through the upload page, chosen from a file named `name`.
    void addPicture(const QString &name)
    {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
        const QString file = m_pictures.filePath(name);
        ASSERT_TRUE(image.save(file, "PNG"));
        press("addImageButton");
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<BHGImageUpload>() != nullptr; }));
        auto *upload = pageAs<BHGImageUpload>();
        TestUtils::click(on("uploadPanel"));
        ASSERT_TRUE(TestUtils::chooseInFilePicker(file));
        ASSERT_TRUE(TestUtils::waitUntil([&] { return upload->fileName() == name; }));
        click("uploadSave");
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<BHGImageUpload>() == nullptr && body(); }));
    }
    void pressRemove(int row)
    {
        QTest::mouseClick(images()->viewport(), Qt::LeftButton, {}, images()->removeButtonRect(row).center());
    }
    // Drags row `from` by its handle to the top.
    void dragToTop(int from)
    {
        ReorderableList *list = images();
        const QPoint start = list->handleRect(from).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(list->viewport(), QPoint(start.x(), 2));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(start.x(), 2));
    }
    // Drags row 0 by its handle below row 1.
    void dragFirstBelowSecond()
    {
        ReorderableList *list = images();
        const QPoint start = list->handleRect(0).center();
        const QPoint end(start.x(), list->visualRect(list->model()->index(1, 0)).bottom() - 2);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(list->viewport(), end);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, end);
    }

    QStringList bodyButtons(QWidget *panel)
    {
        QStringList texts;
        for (QPushButton *button : panel->findChildren<QPushButton *>())
            if (button->isVisibleTo(panel))
                texts << button->text();
        return texts;
    }

private:
    QTemporaryDir m_pictures;
};
