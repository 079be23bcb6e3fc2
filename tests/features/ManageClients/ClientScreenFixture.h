#pragma once

#include "../Home/ShellScreenFixture.h"

// The client screens' start: the administrator signed in, the shell at desktop width.
class ClientScreenFixture : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        app->resize(1440, 900);
        signIn();
    }
};
