#pragma once

// The equipment-maintenance forms as a user fills them: typing into fields, choosing from drop-downs,
// picking days from the date picker (the base fixture's step) and reading what the fields show.

#include "EmScreenFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// What a context field (location, room, equipment) under `root` shows: "locked " and its fixed name,
// its hint, "loading" or "failed", or its list (the choice on show, then the entries).
inline QString contextFieldLook(QWidget *root, const QString &field)
{
    const auto visible = [root](const QString &name) {
        auto *widget = root->findChild<QWidget *>(name);
        return widget && widget->isVisibleTo(root);
    };
    if (visible(field + QStringLiteral("_locked")))
        return QStringLiteral("locked ") + root->findChild<QLabel *>(field + QStringLiteral("_name"))->text();
    if (visible(field + QStringLiteral("_loading")))
        return visible(field + QStringLiteral("_retry")) ? QStringLiteral("failed")
                                                         : QStringLiteral("loading");
    if (visible(field + QStringLiteral("_hint")))
        return root->findChild<QLabel *>(field + QStringLiteral("_hint"))->text();
    auto *combo = root->findChild<QComboBox *>(field + QStringLiteral("_dropdown"));
    if (!combo || !combo->isVisibleTo(root))
        return QStringLiteral("nothing");
    QStringList entries;
    for (int i = 1; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return combo->currentText() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
}

class EmFormScreenFixture : public EmScreenFixture {
protected:
    template <typename W> W *in(const QString &name)
    {
        W *widget = body()->findChild<W *>(name);
        EXPECT_TRUE(widget) << name.toStdString();
        return widget;
    }
    // Replaces the line's text as the user does.
    void typeInto(const char *name, const QString &text)
    {
        auto *edit = in<QLineEdit>(QLatin1String(name));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TestUtils::typeKeys(edit, text);
    }
    // Replaces a multi-line field's text as the user does.
    void typeText(const char *name, const QString &text)
    {
        auto *edit = in<QPlainTextEdit>(QLatin1String(name));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TestUtils::typeKeys(edit, text);
    }
    void click(const QString &name)
    {
        auto *button = in<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Waits until the drop-down offers `text`, then chooses it as the user does.
    void pick(const char *name, const QString &text)
    {
        QComboBox *combo = nullptr;
        ASSERT_TRUE(TestUtils::waitUntil([&] {
            combo = body()->findChild<QComboBox *>(QLatin1String(name));
            return combo && combo->isVisibleTo(body()) && combo->findText(text) >= 0;
        })) << name;
        const int index = combo->findText(text);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // The label's text while it is on show, else "".
    QString textOf(const QString &name)
    {
        auto *label = body()->findChild<QLabel *>(name);
        return label && label->isVisibleTo(body()) ? label->text() : QString();
    }
    QString contextLook(const char *field) { return contextFieldLook(body(), QLatin1String(field)); }
};
