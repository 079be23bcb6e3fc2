#pragma once

#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class SharedPreferences;

struct BgImageState {
    std::optional<QString> path; // full path of the custom copy, when there is one
    bool useOriginal = true;     // show the built-in picture even when a custom copy exists

    bool operator==(const BgImageState &) const = default;
};

// The background picture behind the sign-in and setup pages: the built-in one or a copy of one the user
// picked. Each change is published only after its preference writes have completed; a change that could not
// be stored is not published, the earlier choice stays in force and the caller gets the reason.
class BackgroundImageNotifier : public StateNotifier<BgImageState> {
public:
    // Asks the user for a picture file; no value when the user cancels.
    using ImagePicker = std::function<QCoro::Task<std::optional<QString>>()>;
    // What went wrong, in words for the user; none when everything was stored (or the pick was cancelled).
    using Failure = std::optional<QString>;

    explicit BackgroundImageNotifier(SharedPreferences &prefs);

    // Copies the picked picture (bytes unchanged) to "bg_custom.jpg" in the documents folder and shows it.
    QCoro::Task<Failure> pickAndSave(ImagePicker pick);
    QCoro::Task<Failure> setActive(bool useOriginal);
    // Forgets the custom picture and deletes its file.
    QCoro::Task<Failure> removeCustomImage();

    static QString customImagePath();
    static QString builtInImage(); // resource path of the built-in picture
    // The file to draw for a state, decided now: the custom copy when it is active and still exists.
    static QString pictureFor(const BgImageState &state);
    // That file decoded by the image reader straight to a size that covers `size` (the picture halved as
    // often as it still covers), on a worker thread, and kept for every box: decoded again only for another
    // file (or a newer one under the same name) or a size it no longer covers. A null image when the file
    // cannot be decoded; the reason is logged under "Background".
    QCoro::Task<QImage> coverPicture(QString file, QSize size);

private:
    struct Decoded {
        QImage image;
        QString error;
    };
    bool latestCovers(const QString &file, const QDateTime &stamp, QSize size) const;

    SharedPreferences &m_prefs;
    // The latest decode, finished or under way; a request it covers shares it.
    QString m_latestFile;
    QDateTime m_latestStamp;
    QSize m_latestAsked;
    QFuture<Decoded> m_latest;
};

extern const Provider<BackgroundImageNotifier> backgroundImageProvider;
