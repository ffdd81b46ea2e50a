// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QTimer>

#include <optional>

class QScreen;
class QScrollArea;
class QWidget;

// Keeps a window of fixed layout within its screen. The window's controls
// stand at their places on a client area inside a frameless scroll area
// that fills the window. Where the window fits its screen nothing of the
// scroll area is seen; on a screen too small for it (a netbook, a laptop at
// 125 or 150 %) the window opens as large as the screen's free area allows,
// its window manager's frame included, and scroll bars bring the rest into
// view, as does moving the focus there (bringIntoView).
//
// The frame is known only once the window is on the screen (X11) or first
// drawn (Wayland, where Qt draws it), so the window is fitted again then;
// where it fits, that changes nothing.
class ScreenFit : public QObject
{
    Q_OBJECT
public:
    // Watches the window's showing, moving and resizing.
    ScreenFit(QWidget *window, QScrollArea *scroller, QWidget *client);

    // Scrolls the control wholly into view, with the focus ring around it.
    void bringIntoView(const QWidget *control);

    // The part of the screen a window may take: its free area, less the
    // desktop's panels and task bar. A Wayland compositor tells no client
    // where its panels are, and Qt then takes the whole screen as free;
    // there a margin of kUntoldPanelsPixels is kept from it, room for a
    // panel at the top or the bottom (Weston's and GNOME's are 32 pixels
    // high, Plasma's 44), so that a window the compositor places beside
    // one is wholly on the screen.
    static QRect freeArea(const QScreen *screen);
    static constexpr int kUntoldPanelsPixels = 48;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    QMargins frameMarginsNow() const;
    void fitAgainOnceFramed();

    QWidget *m_window;
    QScrollArea *m_scroller;
    QWidget *m_client;
    // The window manager's frame the window was last fitted with, once it
    // has been shown.
    std::optional<QMargins> m_fittedFrame;
    static constexpr int kFrameWatchIntervalMs = 50;
    static constexpr int kFrameWatchTicks = 40; // two seconds
    QTimer m_frameWatch;
    int m_frameWatchTicks = 0;
};
