#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

// Only where the build found xcb and Qt was built for X11. Nested, since
// QT_CONFIG needs the feature to be known to Qt's configuration at all.
#if defined(VANTOR_HAVE_XCB)
#if QT_CONFIG(xcb)
#define VANTOR_ASK_X11_FRAME 1
#endif
#endif

#if defined(VANTOR_ASK_X11_FRAME)
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace vantor::ui {

#if defined(VANTOR_ASK_X11_FRAME)

namespace {

// xcb hands out replies allocated with malloc.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

constexpr std::array<const char*, 3> kAtomNames{"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                "_NET_FRAME_EXTENTS"};
enum AtomIndex { kSupported, kRequestFrameExtents, kFrameExtents };

using AtomCookies = std::array<xcb_intern_atom_cookie_t, 3>;

AtomCookies AskAtoms(xcb_connection_t* connection) {
    AtomCookies cookies{};
    for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
        cookies[i] =
            xcb_intern_atom(connection, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    return cookies;
}

std::array<xcb_atom_t, 3> AtomReplies(xcb_connection_t* connection, const AtomCookies& cookies) {
    std::array<xcb_atom_t, 3> atoms{};
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

Reply<xcb_get_property_reply_t> GetProperty(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type, uint32_t longs) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr));
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
              xcb_atom_t wanted) {
    const auto reply = GetProperty(connection, root, supported, XCB_ATOM_ATOM, 1024);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

}  // namespace

// What the request keeps between the question and the answer.
struct FrameExtentsRequest::Pending {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
    QElapsedTimer asked;
};

FrameExtentsRequest::FrameExtentsRequest(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());

    // The root window and the atoms are asked together: one wait for the
    // server instead of two.
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const AtomCookies atomCookies = AskAtoms(connection);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const auto atoms = AtomReplies(connection, atomCookies);
    if (!geometry) return;
    const xcb_window_t root = geometry->root;
    if (!Supports(connection, root, atoms[kSupported], atoms[kRequestFrameExtents])) return;

    // The request goes to the root window, where the manager listens.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms[kRequestFrameExtents];
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    pending_ = std::make_unique<Pending>();
    pending_->connection = connection;
    pending_->window = id;
    pending_->frameExtents = atoms[kFrameExtents];
    pending_->asked.start();
}

FrameExtentsRequest::~FrameExtentsRequest() = default;

std::optional<QMargins> FrameExtentsRequest::answer() {
    if (!pending_) return std::nullopt;
    const std::unique_ptr<Pending> pending = std::move(pending_);
    // Qt's own thread reads the connection's events, so the answer is
    // looked for in the property itself rather than in a PropertyNotify.
    do {
        const auto extents = GetProperty(pending->connection, pending->window,
                                         pending->frameExtents, XCB_ATOM_CARDINAL, 4);
        if (extents && extents->format == 32 &&
            xcb_get_property_value_length(extents.get()) == 16) {
            // left, right, top, bottom
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
            return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
        }
        // A window manager answers within a millisecond or so: look often.
        QThread::usleep(200);
    } while (pending->asked.elapsed() < 250);
    return std::nullopt;
}

#else

// Other platforms know the frame before showing, or place windows themselves.
struct FrameExtentsRequest::Pending {};

FrameExtentsRequest::FrameExtentsRequest(QWidget* /*window*/) {}

FrameExtentsRequest::~FrameExtentsRequest() = default;

std::optional<QMargins> FrameExtentsRequest::answer() { return std::nullopt; }

#endif

}  // namespace vantor::ui
