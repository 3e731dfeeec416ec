#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The requests one program sends the other's main window, and their answers. A message is a
// frame: four bytes of length (big-endian), then that many bytes. Anything malformed, too long or
// of an unknown kind is refused as a whole.

enum class LinkRequestKind : quint8 {
    Find = 1,    // is the window there at all
    IsMinimized, // answers true or false
    Restore,
    Foreground,
    SetText, // the search box's text; the search runs before the answer
    Close,   // as the user's close
    Place,   // move and resize the window
    // The manual look-up in one request: restore the viewer when asked and it is minimized, bring
    // it to the front, and put a keyword that is not empty into its search box, which runs the
    // search before the answer.
    ShowKeyword,
};

struct LinkRequest {
    LinkRequestKind kind = LinkRequestKind::Find;
    QString text;         // SetText and ShowKeyword, at most kLinkTextLimit UTF-16 units
    bool restore = false; // ShowKeyword only
    int x = 0, y = 0, width = 0, height = 0; // Place only

    friend bool operator==(const LinkRequest&, const LinkRequest&) = default;
};

inline LinkRequest linkRequest(LinkRequestKind kind) {
    LinkRequest request;
    request.kind = kind;
    return request;
}

inline LinkRequest setTextRequest(const QString& text) {
    LinkRequest request = linkRequest(LinkRequestKind::SetText);
    request.text = text;
    return request;
}

inline LinkRequest showKeywordRequest(const QString& keyword, bool restore) {
    LinkRequest request = linkRequest(LinkRequestKind::ShowKeyword);
    request.text = keyword;
    request.restore = restore;
    return request;
}

inline LinkRequest placeRequest(int x, int y, int width, int height) {
    LinkRequest request = linkRequest(LinkRequestKind::Place);
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    return request;
}

struct LinkAnswer {
    bool handled = false; // the window did what was asked
    bool value = false;   // IsMinimized's answer

    friend bool operator==(const LinkAnswer&, const LinkAnswer&) = default;
};

// A window text is at most 255 units, like the search box holds.
inline constexpr qsizetype kLinkTextLimit = 255;
// No frame of ours comes near this; a larger length is no frame of ours.
inline constexpr qsizetype kLinkFrameLimit = 1024;

QByteArray encodeLinkRequest(const LinkRequest& request);
QByteArray encodeLinkAnswer(const LinkAnswer& answer);

// A complete frame's payload (the bytes after the length) back into a request or an answer.
std::optional<LinkRequest> decodeLinkRequest(QByteArrayView payload);
std::optional<LinkAnswer> decodeLinkAnswer(QByteArrayView payload);

// How long the frame at the start of buffer is with its length bytes: 0 while more bytes are
// needed, -1 when the length is no frame of ours.
qsizetype linkFrameLength(QByteArrayView buffer);
