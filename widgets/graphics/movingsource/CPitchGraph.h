#pragma once
// The pitch graph of the Vorbeil editor: the pitch the listener hears while the source travels
// from the start time to the end time, one column per moment of the pass (row 32 the plain
// pitch, one octave up at the top row and one down at row 64), with a line and a label at the
// transit time. It reads the frame path the motion field of the same unit built and changes
// only when calculatePitch runs; it observes no parameter of its own.
//
// The editor places it at (536, 66) on its form, 103 x 78 pixels: the graph's ground is the
// part of the form's picture there, copied when the graph is made.
//
// Threads: GUI thread.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/movingsource/CVRBLMemProxy.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class CPitchGraph : public TPictureWidget<QWidget>, public VorbeilHelpers::CVRBLMemProxy
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kTransitLabelImage = "vrbl_txt_trn.png";
    // The folder it is read from when the host's image resources do not have it.
    static constexpr const char* kTransitLabelFolder = "images/Vorbeil/";
    // Where the editor puts the graph, and its size.
    static constexpr QPoint kEditorPlace{536, 66};
    static constexpr QSize kGraphSize{103, 78};

    explicit CPitchGraph(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPitchGraph() override;

    QSize sizeHint() const override { return kGraphSize; }

    // The transit line's column (-1 hidden), whether the pitch is on, the row of each column and
    // the middle row.
    int transitColumn() const { return m_transitColumn; }
    bool pitchOn() const { return m_pitchOn; }
    const std::array<int, VorbeilMaths::kPitchColumns>& rows() const { return m_rows; }
    int middleRow() const { return (height() - 13) / 2; }
    // The label drawn under the transit line.
    const QPixmap& transitLabel() const { return m_transitLabel; }

    // Draws the graph into its erase picture, as a paint does, and returns it.
    const QPixmap& render();

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() {}
    // The transit and the rows again from the unit's parameters and frame path; repaints now.
    void calculatePitch();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawGraph(QPainter& painter);

    int m_transitColumn = -1;
    bool m_pitchOn = true;
    std::array<int, VorbeilMaths::kPitchColumns> m_rows{};
    QPixmap m_transitLabel;
    QPixmap m_background;
};
