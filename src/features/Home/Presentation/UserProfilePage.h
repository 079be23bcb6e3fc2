#pragma once

#include <QWidget>

// The signed-in user's profile: the avatar, the name and the employee ID and profile as read-only fields.
// Its back arrow always shows the home page.
class UserProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit UserProfilePage(QWidget *parent = nullptr);
};
