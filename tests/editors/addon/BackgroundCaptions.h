#pragma once
// Whether an add-on editor's background tells the user what its controls do: the console's
// pictures carry each control's caption printed beside it, so the stand-in pictures must too.
// A caption counts when the background differs from the same picture drawn as a bare panel
// (its title only) close above or below the control, and the window, as rendered, still shows
// those pixels (no other widget covers them). The caption's words are the names the generic
// editor shows for the same parameters (the effect catalogue's descriptors).

#include "effects/EffectTables.h"
#include "memory/api/binding/TMemProxy.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"

#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace BackgroundCaptions {

// The catalogue's name of the algorithm parameter a control is bound to ("FEkEffect/
// kEffectParamN" is parameter N - 1) or of the effect mix, blanks folded as a caption writes it;
// empty for any other address.
inline QString catalogueName(int effectType, const QWidget* control)
{
    const auto* proxy = dynamic_cast<const TMemProxy*>(control);
    if (!proxy)
        return {};
    // The effect mix is a fixed control of every type, named as the generic editor names it.
    if (proxy->namedAddress() == QLatin1String("FEkEffect/kEffectMix"))
        return QStringLiteral("MIX BAL.");
    static const QRegularExpression kParam(QStringLiteral("^FEkEffect/kEffectParam(\\d+)$"));
    const QRegularExpressionMatch match = kParam.match(proxy->namedAddress());
    if (!match.hasMatch())
        return {};
    const EffectParamDesc* desc = paramDesc(algorithmDescriptor(effectType, match.captured(1).toInt() - 1));
    return desc ? QString::fromLatin1(desc->name, int(sizeof desc->name) - 1).simplified() : QString();
}

// The background picture as the library draws it, and the same row drawn as a bare panel.
struct Background
{
    QImage picture;
    QImage bare;
    QString captions; // the row's caption, every part of it
};

inline Background background(const char* name)
{
    const TImageSpec* row = CImageLibrary::builtIn().find(QString::fromLatin1(name));
    if (!row)
        return {};
    const QString captions = QString::fromUtf8(row->caption);
    const QByteArray title = captions.section(QLatin1Char('|'), 0, 0).toUtf8();
    const TImageSpec bare{row->name, EImageKind::kPanel, row->width, row->height, 1, title.constData(), row->colour};
    return {CImageServer::image(QString::fromLatin1(name)), CImageLibrary::draw(bare), captions};
}

// Caption pixels beside a control: within 24 pixels around it, where the background differs
// from the bare panel and the rendered window shows the background. `origin` is where the
// background lies in the window.
inline int captionPixels(const Background& ground, const QImage& window, const QRect& control, QPoint origin = {})
{
    const QRect around = control.adjusted(-24, -24, 24, 24);
    int count = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint at(x, y);
            const QPoint in = at - origin;
            if (control.contains(at) || !window.rect().contains(at) || !ground.picture.rect().contains(in))
                continue;
            const QRgb drawn = ground.picture.pixel(in);
            if (drawn != ground.bare.pixel(in) && window.pixel(at) == drawn)
                ++count;
        }
    return count;
}

// Every control given has its catalogue name in the background's captions and a caption that
// the window shows beside it.
inline void expectCaptioned(int effectType, const Background& ground, const QImage& window,
                            const std::vector<QWidget*>& controls, QPoint origin = {})
{
    constexpr int kFewestCaptionPixels = 12;
    ASSERT_FALSE(ground.picture.isNull());
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QString name = catalogueName(effectType, control);
        ASSERT_FALSE(name.isEmpty()) << "bound to a parameter of the catalogue";
        EXPECT_TRUE(ground.captions.contains(name)) << name.toStdString();
        EXPECT_GE(captionPixels(ground, window, control->geometry(), origin), kFewestCaptionPixels) << name.toStdString();
    }
}

} // namespace BackgroundCaptions
