#pragma once
// An affine map of a plain rectangle onto a parallelogram on screen: one face of the reverb
// graph's box. The graph computes a curve in flat coordinates (frequency index against level,
// time against frequency index) and passes each point through a map to place it on the box's
// left face or its floor.
//
// A source point (x, y) becomes u = (x - x0) / w, v = (y - y0) / h, and then
// (ox + u xu + v xv, oy + v yv + u yu), each coordinate truncated toward zero. initA names the
// first edge by its end point and the second edge by its height (a face standing upright);
// initB the first edge by its width and the second by its end point (a face lying flat). The
// cross term an init leaves alone (xv for initA, yu for initB) is the caller's: a fresh map
// holds 0 there. Single precision throughout, as the graph's points need no more.
//
// Plain value type, no Qt. A rectangle of zero width or height has no map: its points go to
// the origin.

class CAxisMap
{
public:
    // Source rectangle (x0, y0)-(x1, y1); origin (ox, oy); first edge (ex - ox, ey - oy); second
    // edge (xv, length), xv unchanged.
    void initA(int x0, int y0, int x1, int y1, int ox, int oy, int ex, int ey, int length);
    // Source rectangle (x0, y0)-(x1, y1); origin (ox, oy); first edge (length, yu), yu
    // unchanged; second edge (ex - ox, ey - oy).
    void initB(int x0, int y0, int x1, int y1, int ox, int oy, int ex, int ey, int length);
    // Maps one point in place.
    void map(int& x, int& y) const;

    // The cross terms a caller sets for a face whose edges are not upright or level.
    void setSecondEdgeX(float xv) { m_xv = xv; }
    void setFirstEdgeY(float yu) { m_yu = yu; }

private:
    void setSource(int x0, int y0, int x1, int y1, int ox, int oy);

    float m_x0 = 0;
    float m_width = 0;
    float m_y0 = 0;
    float m_height = 0;
    float m_ox = 0;
    float m_oy = 0;
    float m_xu = 0;
    float m_yu = 0;
    float m_xv = 0;
    float m_yv = 0;
};
