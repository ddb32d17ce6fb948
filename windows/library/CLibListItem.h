#pragma once
// One row of a library list. It keeps no copy of its entry: what it paints is read from the
// list's operator at paint time. GUI thread only.

#include <QString>

class CLibraryList;
class QPainter;

class CLibListItem
{
public:
    CLibListItem(CLibraryList* list, int row) : m_list(list), m_row(row) {}
    virtual ~CLibListItem() = default;
    CLibListItem(const CLibListItem&) = delete;
    CLibListItem& operator=(const CLibListItem&) = delete;

    // The entry's title as the operator reads it.
    virtual QString text() const;
    // The list font's height and 2 pixels.
    virtual int height() const;
    // The list's viewport width.
    virtual int width() const;
    // Paints the row at (0, 0); onViewport: the painter paints the list's own picture, where the
    // selection shows.
    virtual void paint(QPainter& painter, bool onViewport);
    // Keeps the text and stores it as the entry's title.
    virtual void setText(const QString& text);

    int row() const { return m_row; }
    // How a row shows a stored patch link: "-" for none (0), else the link's number (value - 1).
    static QString linkText(int link);

private:
    CLibraryList* m_list;
    int m_row;
    QString m_text;
};
