#pragma once
// A label that plays one of several movies (the turning reels of the tape-deck editor: one for
// old and one for new tape), chosen by index or by a bool, at full or half speed. A movie is the
// file pathPrefix + name (MNG through Qt's image-format plug-ins) where there is one, else the
// host's image library's movie of that name, played from memory: the host writes no files for
// it. A movie that neither has shows nothing. No movie shows until one is
// chosen; loading new files keeps the chosen index and restarts that movie. GUI thread only.

#include <QLabel>
#include <QStringList>

#include <memory>
#include <vector>

class QMovie;

class CMovieWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString imageFileNameList READ imageFileNameList WRITE setImageFileNameList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)

public:
    static constexpr int kNormalSpeed = 100; // percent
    static constexpr int kHalfSpeed = 50;

    explicit CMovieWidget(QWidget* parent = nullptr, const char* name = nullptr);
    ~CMovieWidget() override;

    QSize sizeHint() const override;
    int currentMovie() const { return m_current; }
    int speed() const { return m_speed; }
    int movieCount() const { return int(m_movies.size()); }
    QMovie* movieAt(int index) const;
    // Shows movie 0 from its start, unless it is the current one already.
    void restartFirstMovie();

public slots:
    QString imageFileNameList() const { return m_names.join(QLatin1Char(';')); }
    QString pathPrefix() const { return m_pathPrefix; }
    void setImageFileNameList(const QString& list);
    void setPathPrefix(const QString& prefix);
    // A negative index forgets the current one; the label keeps its picture.
    void setCurrentMovie(int index);
    // Movie 1 for true, movie 0 for false.
    void toggleMovie(bool second);
    // Full speed for true, half speed for false; kept for movies loaded later.
    void playBackSpeed(bool normal);

private:
    void load();
    void showMovie(int index);

    QStringList m_names;
    QString m_pathPrefix;
    std::vector<std::unique_ptr<QMovie>> m_movies;
    int m_current = -1;
    int m_speed = kNormalSpeed;
};
