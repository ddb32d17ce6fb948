#pragma once
// Pictures by file name, scaled through the shared pixmap cache, and dimmed. GUI thread only.

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Desaturation and lightening of a disabled editor's picture.
inline constexpr float kDisabledDesaturate = 0.85f;
inline constexpr float kDisabledLighten = 0.65f;

// The picture from the host's image resources, else from folder + name ("./images/" when no
// folder is given). When neither has it, the host's image library answers with a marked
// placeholder of the requested size (and warns once per name); null when no image library is
// referenced.
QPixmap loadPixmap(const QString& name, const char* folder = nullptr, QSize requested = QSize());

// out becomes source scaled to the reference's size (a null reference keeps the source's size);
// each scaled picture is kept in QPixmapCache under cacheKey, so it is scaled once per key.
void scaledPixmap(QPixmap& out, const QPixmap& reference, const QPixmap& source, const QString& cacheKey);

// Every pixel loses the fraction desaturate of its saturation and gains the fraction lighten
// of the distance of its value to white; hue kept, alpha made opaque.
void dimPixmap(const QPixmap& source, QPixmap& destination, float desaturate, float lighten);

// The widget's whole area, dimmed as a disabled editor shows it.
void grabDimmedPixmap(QWidget* widget, QPixmap* out);
