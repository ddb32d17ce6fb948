#pragma once
// The speaker layout of the console's surround mode (stereo, 3-1, 5.1 or 6.1) behind the
// surround editor's panner and the surround add-on effects. CSurroundPanel takes one picture
// per mode; CSurroundPanel2 one image strip with the pictures stacked vertically and a frame
// index per mode. Both take the mode through changeSurroundMode(int), which the surround
// editor connects to its surround-mode popup, and say with is61CH(bool) whether it is 6.1 (the
// first at every repaint, the second at every mode change). GUI thread only.

#include "widgets/toolkit/TPictureWidget.h"

#include <QPixmap>
#include <QWidget>

class CSurroundPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TSorroundMode sorroundMode READ sorroundMode WRITE setSorroundMode)
    Q_PROPERTY(QPixmap imageSt READ imageSt WRITE setImageSt)
    Q_PROPERTY(QPixmap image31 READ image31 WRITE setImage31)
    Q_PROPERTY(QPixmap image51 READ image51 WRITE setImage51)
    Q_PROPERTY(QPixmap image61 READ image61 WRITE setImage61)

public:
    enum TSorroundMode { TStereo = 0, T3_1Channel = 1, T5_1Channel = 2, T6_1Channel = 3 };
    Q_ENUM(TSorroundMode)

    explicit CSurroundPanel(QWidget* parent = nullptr, const char* name = nullptr);

    TSorroundMode sorroundMode() const { return TSorroundMode(m_mode); }
    QPixmap imageSt() const { return m_images[TStereo]; }
    QPixmap image31() const { return m_images[T3_1Channel]; }
    QPixmap image51() const { return m_images[T5_1Channel]; }
    QPixmap image61() const { return m_images[T6_1Channel]; }

    virtual void setSorroundMode(TSorroundMode mode);
    virtual void setImageSt(const QPixmap& picture) { setImage(TStereo, picture); }
    virtual void setImage31(const QPixmap& picture) { setImage(T3_1Channel, picture); }
    virtual void setImage51(const QPixmap& picture) { setImage(T5_1Channel, picture); }
    virtual void setImage61(const QPixmap& picture) { setImage(T6_1Channel, picture); }

public slots:
    // Modes outside 0-3 are ignored.
    void changeSurroundMode(int mode);

signals:
    void is61CH(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setImage(int mode, const QPixmap& picture);

    int m_mode = TStereo;
    QPixmap m_images[4];
};

class CSurroundPanel2 : public TPictureWidget<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(CSurroundPanel::TSorroundMode sorroundMode READ sorroundMode WRITE setSorroundMode)
    Q_PROPERTY(QPixmap image READ image WRITE setImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int indexSt READ indexSt WRITE setIndexSt)
    Q_PROPERTY(int index31 READ index31 WRITE setIndex31)
    Q_PROPERTY(int index51 READ index51 WRITE setIndex51)
    Q_PROPERTY(int index61 READ index61 WRITE setIndex61)

public:
    explicit CSurroundPanel2(QWidget* parent = nullptr, const char* name = nullptr);

    CSurroundPanel::TSorroundMode sorroundMode() const { return CSurroundPanel::TSorroundMode(m_mode); }
    QPixmap image() const { return m_strip; }
    int nSubImages() const { return m_frames; }
    int indexSt() const { return m_index[0]; }
    int index31() const { return m_index[1]; }
    int index51() const { return m_index[2]; }
    int index61() const { return m_index[3]; }

    // Shows after the next changeSurroundMode, setImage or setnSubImages.
    virtual void setSorroundMode(CSurroundPanel::TSorroundMode mode);
    void setIndexSt(int index) { m_index[0] = index; }
    void setIndex31(int index) { m_index[1] = index; }
    void setIndex51(int index) { m_index[2] = index; }
    void setIndex61(int index) { m_index[3] = index; }

    // The strip frame a mode shows; frame 0 for a mode outside 0-3.
    int frameOfMode(int mode) const;
    // The frame of the current mode at the widget's size; the strip's rows drawn into a cleared
    // picture (nothing drawn without a strip or a frame).
    QPixmap renderFrame() const;

public slots:
    void changeSurroundMode(int mode);
    void setImage(const QPixmap& strip);
    void setnSubImages(int count);

signals:
    void is61CH(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToStrip();
    void rebuildBackground();

    int m_mode = CSurroundPanel::TStereo;
    QPixmap m_strip;
    int m_frames = 3;
    int m_index[4] = {1, 0, 1, 2};
};
