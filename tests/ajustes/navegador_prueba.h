#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the system browser: every http and https address the
// program hands to the desktop is kept here instead of opened.
class NavegadorPrueba : public QObject {
    Q_OBJECT
public:
    NavegadorPrueba()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "abrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrir");
    }
    ~NavegadorPrueba() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> abiertas;

public Q_SLOTS:
    void abrir(const QUrl &url) { abiertas << url; }
};
