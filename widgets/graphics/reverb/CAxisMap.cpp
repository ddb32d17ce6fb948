#include "widgets/graphics/reverb/CAxisMap.h"

namespace {

// The share of a source span a coordinate stands at; 0 on an empty span.
float share(float offset, float span) { return span != 0 ? offset / span : 0.0f; }

} // namespace

void CAxisMap::setSource(int x0, int y0, int x1, int y1, int ox, int oy)
{
    m_x0 = float(x0);
    m_width = float(x1 - x0);
    m_y0 = float(y0);
    m_height = float(y1 - y0);
    m_ox = float(ox);
    m_oy = float(oy);
}

void CAxisMap::initA(int x0, int y0, int x1, int y1, int ox, int oy, int ex, int ey, int length)
{
    setSource(x0, y0, x1, y1, ox, oy);
    m_xu = float(ex - ox);
    m_yu = float(ey - oy);
    m_yv = float(length);
}

void CAxisMap::initB(int x0, int y0, int x1, int y1, int ox, int oy, int ex, int ey, int length)
{
    setSource(x0, y0, x1, y1, ox, oy);
    m_xu = float(length);
    m_xv = float(ex - ox);
    m_yv = float(ey - oy);
}

void CAxisMap::map(int& x, int& y) const
{
    const float u = share(float(x) - m_x0, m_width);
    const float v = share(float(y) - m_y0, m_height);
    // The conversion truncates toward zero, as the box's curves were placed.
    x = int(m_ox + u * m_xu + v * m_xv);
    y = int(m_oy + v * m_yv + u * m_yu);
}
