#pragma once

#include "core/models/BaseResult.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class AppBarSubPage;
class QWidget;

// The app bar of a record's full page in the module: a back control to the page it came from, and Edit
// and Delete as the user's rights on the record (its creator's ID) allow. Delete asks first, sends under
// "Deleting..." and, if the page is still shown, either reports the success and leads back or shows the
// server's message and stays.
struct OwnedRecordBar {
    QString caption;
    QString title;
    QString rightsMenu; // in "EQM"
    qint64 ownerId = 0;
    QString namePrefix; // object names: prefix + "Back", "Edit", "Delete"
    std::function<void()> back;
    std::function<void()> edit;
    QString deleteTitle;
    QString deleteQuestion;
    QString deletedMessage;
    std::function<QCoro::Task<BaseResult>()> remove;
};

AppBarSubPage *ownedRecordBar(QWidget *page, OwnedRecordBar setup);
