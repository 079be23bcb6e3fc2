#pragma once

#include "widgets/DimmedDialog.h"

#include <QStringList>
#include <QWidget>

#include <functional>

struct AppTheme;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// How a tracking field looks: its object names start with `name` (<name>Box, <name>BoxText, <name>Error,
// <name>Dialog, <name>Close, <name>Errors, <name>Cancel, <name>Apply).
struct TrackingFieldLook {
    QString name;
    QString title;
    QString titleIcon;
    // Under the box when the form check fails.
    QString formMessage;
    QString failuresHeading = QStringLiteral("Please fix the following:");
    int dialogWidth = 420;
};

// One opening of a tracking field's dialog, over a black scrim: a title row, the field's editors in
// content() (scrolling when they do not fit), the failures of the last Apply under them, "Cancel" and
// "Apply". The editors work on their own copy of the value: Cancel, the close button, Esc and a tap on the
// scrim change nothing. While open the card keeps its buttons' place and takes the height of what it shows.
class TrackingDialog : public DimmedDialog {
    Q_OBJECT
public:
    // The failures of the copy, in order; none lets Apply store it.
    using Check = std::function<QStringList()>;
    // Hands the copy to the field: the row's callback, then the field's value.
    using Store = std::function<void()>;

    TrackingDialog(QWidget *field, const TrackingFieldLook &look);

    // The field's editors go here, from top to bottom.
    QWidget *content() const { return m_content; }
    QVBoxLayout *contentLayout() const;
    void setApply(Check check, Store store);
    // Every change of the copy: the failures go and the card is measured again.
    void changed();
    // The failures shown now (the lines after the heading).
    QStringList failures() const { return m_failureList; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void apply();
    void showFailures(const QStringList &failures);
    QRect placeCard(const QSize &window);

    TrackingFieldLook m_look;
    QScrollArea *m_scroll;
    QWidget *m_scrolled;
    QWidget *m_content;
    QLabel *m_failures;
    QStringList m_failureList;
    // The card's last place and the window size it was placed in.
    QRect m_placed;
    QSize m_placedIn;
    Check m_check;
    Store m_store;
};

// A build row's tracking field, a field of the build list's form: a box showing the current value (or
// "Tap to select") that opens the field's dialog, and the form check with its message under the box.
// Subclasses say what the value shows and fill the dialog; their constructor ends with showValue().
class TrackingField : public QWidget {
    Q_OBJECT
public:
    // The form check: the current value is complete. Its message stays until the next check or until a
    // complete value is applied.
    bool validate();
    // Opens the dialog on the current value; nothing while the field is off screen.
    void openDialog();

protected:
    TrackingField(TrackingFieldLook look, QWidget *parent);

    virtual bool isComplete() const = 0;
    // The complete value's text on the box.
    virtual QString valueText() const = 0;
    virtual QString boxIcon() const = 0;
    // Puts editors of a fresh copy of the current value into the dialog and gives it its Apply.
    virtual void fillDialog(TrackingDialog &dialog) = 0;
    // Redraws the box from the current value.
    void showValue();

private:
    void paintBox(const AppTheme &theme);

    TrackingFieldLook m_look;
    QPushButton *m_box;
    QLabel *m_icon;
    QLabel *m_text;
    QLabel *m_message;
    // Kept from the last showValue(): a theme change redraws without asking the subclass.
    QString m_iconName;
    bool m_complete = false;
    bool m_failed = false;
};

// The field over its value type: the value the form checks and the box shows, and the row's callback.
template <typename Value> class TrackingFieldOf : public TrackingField {
public:
    using Changed = std::function<void(const Value &)>;

    const Value &currentValue() const { return m_value; }

protected:
    TrackingFieldOf(Value initial, Changed onChanged, TrackingFieldLook look, QWidget *parent)
        : TrackingField(std::move(look), parent), m_value(std::move(initial)),
          m_onChanged(std::move(onChanged))
    {
    }

    // Apply: `failures` of the dialog's copy; without any, the value `build` makes goes to the row first,
    // then becomes the field's value, and the dialog closes.
    void setApply(TrackingDialog &dialog, TrackingDialog::Check failures, std::function<Value()> build)
    {
        dialog.setApply(std::move(failures), [this, build = std::move(build)] {
            const Value value = build();
            if (m_onChanged)
                m_onChanged(value);
            m_value = value;
            showValue();
        });
    }

private:
    Value m_value;
    Changed m_onChanged;
};
