/*
 * Holds a list of movies and plays the one at m_current in the label. A new name list or prefix
 * rebuilds the movies in load, which then shows the same index again if it still exists. The
 * selecting calls check the index before they reach showMovie, which does not, and they skip a
 * movie that is already current, so it plays on undisturbed.
 */
#include "widgets/graphics/CMovieWidget.h"

#include "platform/host/CImageServer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMovie>

namespace {

// The tape deck's reel strip.
constexpr QSize kPreferredSize{530, 37};

} // namespace

CMovieWidget::CMovieWidget(QWidget* parent, const char* name) : QLabel(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CMovieWidget::~CMovieWidget()
{
    // The label lets go of the movie it shows before the movies go.
    setMovie(nullptr);
}

QSize CMovieWidget::sizeHint() const { return kPreferredSize; }

QMovie* CMovieWidget::movieAt(int index) const
{
    return index >= 0 && index < movieCount() ? m_movies[size_t(index)].get() : nullptr;
}

void CMovieWidget::setImageFileNameList(const QString& list)
{
    if (list == imageFileNameList())
        return;
    m_names = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    load();
}

void CMovieWidget::setPathPrefix(const QString& prefix)
{
    if (prefix == m_pathPrefix)
        return;
    m_pathPrefix = prefix;
    load();
}

void CMovieWidget::load()
{
    // The label only borrows its movie, so it must drop it before clear destroys it.
    setMovie(nullptr);
    m_movies.clear();
    for (const QString& name : m_names) {
        const QString path = m_pathPrefix + name;
        auto movie = std::make_unique<QMovie>();
        // A file on disk wins over the built-in movie, which is looked up by name without the
        // prefix.
        const QByteArray builtIn = QFileInfo::exists(path) ? QByteArray() : CImageServer::movie(name);
        if (builtIn.isEmpty()) {
            // With neither source the movie still joins the list, so the indexes keep matching the
            // names.
            movie->setFileName(path);
        } else {
            // The buffer goes with its movie.
            auto* buffer = new QBuffer(movie.get());
            buffer->setData(builtIn);
            movie->setDevice(buffer);
        }
        movie->setSpeed(m_speed);
        m_movies.push_back(std::move(movie));
    }
    if (m_current >= 0 && m_current < movieCount())
        showMovie(m_current);
}

void CMovieWidget::showMovie(int index)
{
    QMovie* movie = m_movies[size_t(index)].get();
    // Stopped and started again, a movie plays from its first frame.
    movie->stop();
    movie->start();
    setMovie(movie);
    // adjustSize follows sizeHint, which is fixed at 530 x 37 and does not depend on the movie's
    // frame size.
    adjustSize();
}

void CMovieWidget::setCurrentMovie(int index)
{
    if (index == m_current || index >= movieCount())
        return;
    // A negative index is stored but leaves the shown movie in place; a later load then shows
    // none.
    m_current = index;
    if (index >= 0)
        showMovie(index);
}

void CMovieWidget::toggleMovie(bool second)
{
    const int index = second ? 1 : 0;
    if (index == m_current || movieCount() < index + 1)
        return;
    m_current = index;
    showMovie(index);
}

void CMovieWidget::playBackSpeed(bool normal)
{
    m_speed = normal ? kNormalSpeed : kHalfSpeed;
    for (const auto& movie : m_movies)
        movie->setSpeed(m_speed);
}

void CMovieWidget::restartFirstMovie()
{
    if (m_current == 0 || m_movies.empty())
        return;
    m_current = 0;
    showMovie(0);
}
