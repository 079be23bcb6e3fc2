// Opens one box in a separate process, the way a second instance of the application would.
// Usage: box_lock_probe <dir> <box> [crash|hold]. Exit code 0 opened, 2 lock held elsewhere, 1 other failure.
// With "crash" the process ends right after opening, without closing the box. With "hold" it prints "held"
// once the box is open and keeps it until its standard input closes, then ends the same way.
#include "lib/boxstore/BoxError.h"
#include "lib/boxstore/BoxStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 1;
    BoxStore store(QString::fromLocal8Bit(argv[1]));
    int rc = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await store.openBox(QString::fromLocal8Bit(argv[2]));
            rc = 0;
        } catch (const BoxError &e) {
            rc = e.kind() == BoxError::Kind::LockHeld ? 2 : 1;
            std::fprintf(stderr, "%s\n", e.what());
        }
    };
    run(); // opening does not suspend
    if (rc == 0 && argc > 3) {
        if (std::strcmp(argv[3], "hold") == 0) {
            std::puts("held");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        }
        // Ends as a crash would: no destructor runs, so the box is never closed.
        std::quick_exit(0);
    }
    return rc;
}
