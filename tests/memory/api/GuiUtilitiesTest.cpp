#include "memory/api/gui/DisabledOverlay.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "platform/host/CImageServer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QWidget* overlayOf(QWidget& window) { return window.findChild<QWidget*>(QLatin1String(kDisabledOverlayName)); }

TEST(DisabledOverlay, TwoDisablesGrabTheWindowOnce)
{
    CountingWindow window;
    window.resize(120, 80);
    auto* label = new QLabel(QStringLiteral("gain"), &window);
    window.show();
    QCoreApplication::processEvents();
    window.paints = 0;

    setWidgetDisabledOverlay(true, &window, false);
    setWidgetDisabledOverlay(true, &window, false);

    EXPECT_EQ(window.paints, 1);
    QWidget* overlay = overlayOf(window);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_TRUE(label->isHidden());

    setWidgetDisabledOverlay(false, &window, false);
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(overlayOf(window), overlay);
}

TEST(DisabledOverlay, EnablingAWindowWithoutOverlayCreatesNone)
{
    QWidget window;
    auto* label = new QLabel(&window);
    label->hide();
    setWidgetDisabledOverlay(false, &window, false);
    EXPECT_EQ(overlayOf(window), nullptr);
    EXPECT_FALSE(label->isHidden());
}

TEST(DisabledOverlay, DisableAndCloseDropsTheOverlayAndDeletesTheWindow)
{
    QPointer<QWidget> window = new QWidget;
    window->resize(40, 40);
    setWidgetDisabledOverlay(true, window, false);
    ASSERT_NE(overlayOf(*window), nullptr);
    setWidgetDisabledOverlay(true, window, true);
    EXPECT_EQ(overlayOf(*window), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(Pixmaps, DimWithZeroFactorsKeepsColoursAndMakesOpaque)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 30, 90, 128));
    image.setPixel(1, 0, qRgba(17, 250, 3, 255));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    QPixmap dimmed;
    dimPixmap(QPixmap::fromImage(image), dimmed, 0.0f, 0.0f);
    const QImage result = dimmed.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(qAlpha(result.pixel(x, 0)), 255);
    }
    EXPECT_EQ(qRgb(17, 250, 3), result.pixel(1, 0));
}

TEST(Pixmaps, DimmingGreysAndLightens)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(qRgb(200, 0, 0));
    QPixmap dimmed;
    dimPixmap(QPixmap::fromImage(image), dimmed, kDisabledDesaturate, kDisabledLighten);
    int h = 0, s = 0, v = 0;
    dimmed.toImage().pixelColor(0, 0).getHsv(&h, &s, &v);
    EXPECT_EQ(s, 255 - int(255 * kDisabledDesaturate));
    EXPECT_EQ(v, 200 + int(55 * kDisabledLighten));
}

TEST(Pixmaps, LoadFromImageServerThenFolderThenPlaceholder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage onDisk(4, 2, QImage::Format_RGB32);
    onDisk.fill(Qt::blue);
    ASSERT_TRUE(onDisk.save(folder.filePath(QStringLiteral("knob.png"))));
    const QByteArray prefix = (folder.path() + QLatin1Char('/')).toLocal8Bit();

    CImageServer::Instance();
    CImageServer::registerImage(QStringLiteral("knob.png"), [] {
        QImage served(7, 7, QImage::Format_RGB32);
        served.fill(Qt::red);
        return served;
    });
    EXPECT_EQ(loadPixmap(QStringLiteral("knob.png"), prefix.constData()).width(), 7);
    CImageServer::unregisterImage(QStringLiteral("knob.png"));
    EXPECT_EQ(loadPixmap(QStringLiteral("knob.png"), prefix.constData()).width(), 4);
    // Nobody has it: the image library's marked placeholder, of the size asked for.
    EXPECT_EQ(loadPixmap(QStringLiteral("nowhere.png"), prefix.constData(), QSize(9, 5)).size(), QSize(9, 5));

    // Without a folder the picture comes from "./images/".
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("images")));
    ASSERT_TRUE(onDisk.save(folder.filePath(QStringLiteral("images/fader.png"))));
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QPixmap fromImages = loadPixmap(QStringLiteral("fader.png"));
    QDir::setCurrent(working);
    EXPECT_EQ(fromImages.size(), QSize(4, 2));
    CImageServer::release();
    // Without the host's image library neither the picture nor a placeholder is there.
    EXPECT_TRUE(loadPixmap(QStringLiteral("nowhere.png"), prefix.constData()).isNull());
}

TEST(Pixmaps, ScaledOncePerCacheKey)
{
    QPixmapCache::clear();
    QPixmap source(10, 10);
    source.fill(Qt::green);
    const QPixmap reference(20, 5);
    QPixmap out;
    scaledPixmap(out, reference, source, QStringLiteral("scaled-test"));
    EXPECT_EQ(out.size(), QSize(20, 5));
    QPixmap other(3, 3);
    scaledPixmap(out, reference, other, QStringLiteral("scaled-test"));
    EXPECT_EQ(out.size(), QSize(20, 5)); // the cached picture, not a new scale
    scaledPixmap(out, source, source, QStringLiteral("unused"));
    EXPECT_EQ(out.cacheKey(), source.cacheKey());
}

// A file name of 253 characters in a message box: the box keeps a readable width and wraps the
// name, every character of it still there.
TEST(MessageBoxes, ALongFileNameWrapsInsteadOfWideningTheBox)
{
    class Measuring final : public IDialogRunner
    {
    public:
        int exec(QDialog& dialog) override
        {
            auto& box = static_cast<QMessageBox&>(dialog);
            // The box takes its size as it is shown.
            box.show();
            width = box.width();
            // Every piece of the text between two places it may wrap at fits the text's width.
            if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                const QFontMetrics metrics(label->font());
                for (const QString& piece : label->text().split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
                    widestPiece = std::max(widestPiece, metrics.horizontalAdvance(piece));
                labelWidth = label->contentsRect().width();
            }
            box.hide();
            text = box.text();
            return QMessageBox::Ok;
        }
        int width = 0;
        int widestPiece = 0;
        int labelWidth = 0;
        QString text;
    } runner;
    const QString name = QStringLiteral("/tmp/") + QString(249, QLatin1Char('n')) + QStringLiteral(".QZE");
    const QString message = QStringLiteral("Could not open '%1' for writing: File name too long").arg(name);
    askMessageBox(runner, nullptr, QMessageBox::Critical, QStringLiteral("KR7310"), message, QMessageBox::Ok,
                  QMessageBox::Ok, QMessageBox::NoButton);
    EXPECT_LE(runner.width, 800);
    EXPECT_GT(runner.labelWidth, 0);
    EXPECT_LE(runner.widestPiece, runner.labelWidth) << "a piece of the name is cut at the box's edge";
    EXPECT_EQ(QString(runner.text).remove(QChar(0x200B)), message);
    // A short text is shown as it is.
    askMessageBox(runner, nullptr, QMessageBox::Critical, QStringLiteral("KR7310"), QStringLiteral("Could not open 'a.QZE'"),
                  QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoButton);
    EXPECT_EQ(runner.text, QStringLiteral("Could not open 'a.QZE'"));
}

// The user copies a box's text that names a long file, with Ctrl+C: all of it, or the name
// selected in it. What lands on the clipboard is the text as it is, the name whole, with nothing
// of the breaks the box wraps it at: pasted into a shell or a file dialog, it names the file.
TEST(MessageBoxes, TheTextCopiedFromABoxIsTheTextWithoutItsBreaks)
{
    class Copying final : public IDialogRunner
    {
    public:
        int exec(QDialog& dialog) override
        {
            auto& box = static_cast<QMessageBox&>(dialog);
            box.show();
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            QGuiApplication::clipboard()->clear();
            // Through the window, as a typed key goes: to the focused default button first.
            EXPECT_EQ(QApplication::focusWidget(), box.defaultButton());
            QTest::keyClick(box.windowHandle(), Qt::Key_C, Qt::ControlModifier);
            all = QGuiApplication::clipboard()->text();
            // The name alone, selected in the box's text as a drag of the mouse would.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QString shown = label ? label->text() : QString();
            const qsizetype from = shown.indexOf(QLatin1Char('\'')) + 1;
            const qsizetype to = shown.lastIndexOf(QLatin1Char('\''));
            if (label && from > 0 && to > from) {
                label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
                label->setSelection(int(from), int(to - from));
                label->setFocus();
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(box.windowHandle(), Qt::Key_C, Qt::ControlModifier);
                part = QGuiApplication::clipboard()->text();
            }
            shownBroken = shown.contains(QChar(0x200B));
            box.hide();
            return QMessageBox::Ok;
        }
        QString all;
        QString part;
        bool shownBroken = false;
    } runner;
    const QString name = QStringLiteral("/tmp/") + QString(249, QLatin1Char('n')) + QStringLiteral(".QZE");
    const QString message = QStringLiteral("Could not open '%1' for writing: File name too long").arg(name);
    askMessageBox(runner, nullptr, QMessageBox::Critical, QStringLiteral("KR7310"), message, QMessageBox::Ok,
                  QMessageBox::Ok, QMessageBox::NoButton);
    EXPECT_TRUE(runner.shownBroken) << "the box shows the name unbroken";
    EXPECT_EQ(runner.all, message);
    EXPECT_EQ(runner.part, name);
}

} // namespace
