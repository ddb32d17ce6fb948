#pragma once
// The gallery: what the user will see, rendered offscreen into PNG files under the build
// folder's test output (<build>/test-output/gallery/<name>.png, never committed), so a reviewer
// can look at every control and window without starting the editor.
//
// A sheet is one PNG with a row of captioned pictures, for example every state of one control:
//
//     CGallerySheet sheet("controls/COnOffButton");
//     sheet.add("off", &button);          // renders the widget as it looks now
//     button.setOn(true);
//     sheet.add("on", &button);
//     sheet.save();                       // test-output/gallery/controls/COnOffButton.png
//
// Widgets are rendered with QWidget::grab, so they need not be shown; a widget that was never
// laid out is given its size hint first. GUI thread only (the tests' QApplication).

#include <QImage>
#include <QString>

#include <vector>

class QWidget;

// The folder the sheets go to; made on first use.
QString galleryFolder();

// The widget as it paints itself now (its children included), at its current size.
QImage renderWidget(QWidget* widget);

// Writes one picture as <gallery>/<name>.png (name may hold "/" for sub-folders); returns the
// path, or an empty string when it could not be written.
QString saveGalleryImage(const QString& name, const QImage& picture);

class CGallerySheet
{
public:
    explicit CGallerySheet(QString name, int columns = 8);

    // One picture with its caption below it; the widget is rendered at once.
    void add(const QString& caption, QWidget* widget);
    void add(const QString& caption, const QImage& picture);
    // Scales pictures by this factor when the sheet is composed (small controls read better
    // at 2 or 3); 1 by default.
    void setZoom(int zoom) { m_zoom = zoom < 1 ? 1 : zoom; }

    int count() const { return int(m_cells.size()); }
    // The composed sheet: cells on a neutral checkered ground, so transparent parts show.
    QImage compose() const;
    // Writes the sheet; returns the path, or an empty string when it could not be written.
    QString save() const;

private:
    struct Cell
    {
        QString caption;
        QImage picture;
    };

    QString m_name;
    int m_columns;
    int m_zoom = 1;
    std::vector<Cell> m_cells;
};
