#pragma once
// The stand-in for the host's image library: every picture the editor asks for by file name is
// drawn here with QPainter from one row of a manifest (kind, frame size, frame count, caption,
// colour), so every window is complete and readable without outside artwork. CImageServer asks
// the built-in library after its registered providers and its resolver, and keeps each drawn
// picture until its last reference is released.
//
// Threads: drawing and look-ups are re-entrant (QImage only, no pixmaps); any thread may call
// them while the application object exists and the statics the drawing keeps (see
// drawEveryKindOnce) are there.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <QHash>

#include <atomic>
#include <cstdint>
#include <span>

// What a manifest row looks like when drawn. Strips stack their frames from the top, each frame
// of the row's size.
enum class EImageKind : uint8_t {
    kKeyOff,     // one key picture: unlit, raised
    kKeyPressed, // one key picture: held down (dark, sunken, with the lit colour as an outline)
    kKeyOn,      // one key picture: lit
    // A key drawn as a strip in the order the on/off buttons read it: with 3 or any odd number
    // of frames off, pressed..., on; with an even number n off (0), on (n / 2), pressed while on
    // (n / 4) and pressed while off (n / 2 + n / 4), the frames between drawn half lit.
    kKeyStrip,
    // The same key strip for a button with reverse set: off and on change places.
    kKeyStripReversed,
    // A round key: frame 0 unlit, frame k with part k lit (halves for 3 frames: 1 top, 2 bottom;
    // quadrants for 5: 1 top, 2 bottom, 3 left, 4 right).
    kCircleStrip,
    kKnobStrip,   // a rotary knob, its pointer turning from -135 to +135 degrees over the frames
    // The same knob once per image category, the categories side by side (a dial that changes
    // its look with a mode reads one column): the caption is the number of columns.
    kKnobColumns,
    kSwitchStrip, // a lever from its off end (first frame) to its on end (last frame)
    // The same lever with its frames side by side, as a vertical image fader reads its strip.
    kSwitchStripAcross,
    // One end of a two-position lever switch, one picture per end: the lever filling the left
    // half (off) or, lit, the right half (on), the caption in the other half, the one a click
    // throws it from, so the user sees where to click.
    kLeverOff,
    kLeverOn,
    kLampStrip,   // a lamp: off, then brighter frames up to fully on
    // A lamp panel of words stacked from the top, the ";"-separated parts of the caption: the
    // part that starts with ">" is lit in the row's colour, the others unlit.
    kLitWords,
    kFaderThumb,  // a fader cap
    kMeter,       // a lit level column, green to red from the bottom
    // A gain-reduction column: the last frame unlit (no reduction), each frame before it lit
    // further from the column's 0 dB end (its top, or its right end when it lies).
    kReductionMeter,
    kDigits,      // glyphs 0 to 9, one per frame from the top
    kPanel,       // the background of a panel or window, its caption in the top left corner
    // The background of a row that holds a fader: a panel without caption and the fader's track,
    // a sunken slot whose centre column, top and bottom the caption gives as "x,top,bottom".
    kFaderPanel,
    // A panel whose picture carries more texts (row numbers, legends): its caption is the first
    // of the "|"-separated parts of the caption; each further part "x,y,text" puts a text 12
    // pixels high with its top-left corner at (x, y), and a part "^x,y,w,text" centres the text
    // over the w pixels from x (a control's caption over or under the control); a part
    // "=x,top,bottom" is a fader's track, as kFaderPanel draws it.
    kLabelledPanel,
    // The background of a panel whose upper half holds two columns of small keys (the routing
    // grid of an input strip): its caption runs up the gap between the columns, where the keys
    // leave it readable.
    kPanelColumnGap,
    kLabel,       // a caption on a plain ground
    kPicture,     // any other picture: a framed field with its caption
    kReelMovie,   // a tape deck's two reels, turning a little further in every frame
    // A graph's handle tag: a pointer bar 3 pixels in from its left edge and its caption; frames
    // normal, held (lit) and, as a third frame, unusable (greyed).
    kTagStrip,
    // The reverb graph's box in oblique projection with its level and time grid; the caption is
    // the time span, written at the end of the time axis.
    kReverbGrid,
    // A window's picture tab strip: the panel ground, and along its bottom band (18 pixels in
    // from the left, 20 from the right, 13 high, 1 above the bottom) one tab per ";"-separated
    // part of the caption; the part that starts with ">" is the lit tab.
    kTabStrip,
    // The Turnsonde's round sound field, by frame pairs for its speaker layouts (3-1, five
    // speakers, 6.1), each with the pointer inside, then outside the field.
    kSoundField,
    // A speaker icon facing frame f degrees clockwise from straight up, on a see-through key
    // colour (black, as its top-left pixel).
    kSpeakerStrip,
    // A field handle, held (frame 0) and not (frame 1), on the black key colour; the caption
    // picks the shape: "DEG" a ring, "OFS" a cross, "RAD" a diamond, anything else a bar.
    kHandleStrip,
    // A room-plan object on the black key colour: a disc of the row's colour with the caption's
    // letters; frames 0 and 1 selected, 2 and 3 plain, the odd ones dimmed for the pointer
    // outside the plan, a fifth frame ringed for its stored position hovered. A strip of two
    // frames is the object's stored-position ghost: a hollow ring, dimmed in frame 1.
    kPointStrip,
    // A modifier indicator: frame 0 lit, 1 unlit, 2 dimmed for the pointer outside.
    kIndicatorStrip,
    // One label per frame: the ";"-separated parts of the caption, in order.
    kCaptionStrip,
    // A mouse cursor: an arrow in the top-left 17 x 17 pixels with the caption's sign beside
    // its tip, on a ground of the row's colour, which the cursor's mask keys out.
    kCursorArrow,
    // A ground seen from above, its texture denser in every later frame (the moving-source
    // field's air absorption).
    kGroundPattern,
    // The bitmap font of a value pop-up: one glyph per frame from the top, in the order
    // "0123456789 .,=/*-+><", on a see-through ground.
    kGlyphStrip,
};

struct TImageSpec
{
    const char* name;
    EImageKind kind;
    int16_t width; // of one frame
    int16_t height;
    int16_t frames; // 1 for a single picture
    const char* caption;
    uint32_t colour; // 0xRRGGBB of the lit parts (keys, lamps, knob pointers) or the ground; 0: the kind's own
};

class CImageLibrary
{
public:
    // The editor's manifest (ImageManifestTable.cpp).
    static const CImageLibrary& builtIn();
    static std::span<const TImageSpec> builtInManifest();

    // A library over other rows (tests and benchmarks); the rows must outlive it. A name given
    // twice keeps its first row.
    explicit CImageLibrary(std::span<const TImageSpec> rows);

    // The row of a file name, its case ignored.
    const TImageSpec* find(const QString& fileName) const;
    // The first row drawn exactly as this one (the same kind, sizes, frames, caption and
    // colour; only the name differs), so that such pictures are drawn and held once; the row
    // itself when it has no earlier twin. The row must be one of this library's.
    const TImageSpec* firstAlike(const TImageSpec* row) const;
    bool contains(const QString& fileName) const { return find(fileName) != nullptr; }
    std::span<const TImageSpec> rows() const { return m_rows; }

    // The whole picture of the name (all frames stacked), drawn anew; null for a name the
    // manifest does not know.
    QImage image(const QString& fileName) const;
    // Who draws a long strip: the calling thread with a few helper threads beside it, so that
    // a window waiting for it waits the shortest time; or the calling thread alone, so that a
    // drawing in the background never takes more than the one core it runs on.
    enum class EThreads : uint8_t { kWithHelpers, kAlone };
    // The row's whole picture. The drawing and its helper threads look at stop before every
    // frame: once it holds, each of them finishes the frame it is drawing and the picture comes
    // back null.
    static QImage draw(const TImageSpec& spec, const std::atomic<bool>* stop = nullptr,
                       EThreads threads = EThreads::kWithHelpers);
    // Frames drawn by this process so far, by every thread.
    static uint64_t framesDrawn();
    // Draws a small picture of every kind of the manifest on the calling thread, so that what
    // the drawing keeps for the rest of the process (the toolkit's font and paint-engine data)
    // is made now: whoever must outlive a drawing thread at the program's end registers its
    // clean-up after this, and so runs it before those are destroyed.
    static void drawEveryKindOnce();
    // A digest of what this machine's fonts and their settings make of a text in the family the
    // drawing uses: pictures with texts come out alike wherever it is the same.
    // Needs the application object, like any drawing.
    static QByteArray textFingerprint();
    // The size draw gives the row's picture; empty for a row without a frame size.
    static QSize pictureSize(const TImageSpec& spec);

    // Movies: the rows whose name ends in ".mng", each frame shown kMovieFrameMs. The editor's
    // movie labels play a file of the name where there is one, else the library's movie from
    // memory (CImageServer::movie).
    static constexpr int kMovieFrameMs = 100;
    static bool isMovie(const TImageSpec& spec);
    // The MNG stream of a movie row; empty for any other name.
    QByteArray movie(const QString& fileName) const;
    // Writes every movie of the manifest that the folder (made when missing) lacks, through
    // QSaveFile (tests and benchmarks that play them from files); a file already there is never
    // replaced. False, with the reason, when one could
    // not be written.
    bool writeMovies(const QString& folder, QString* error = nullptr) const;

    // What stands in for a picture nobody has: a red-hatched field with a cross and the name,
    // of the size asked for (kPlaceholderSize when none is given).
    static constexpr QSize kPlaceholderSize{24, 24};
    static QImage placeholder(const QString& fileName, QSize size);

private:
    static QString indexKey(const QString& fileName);

    std::span<const TImageSpec> m_rows;
    QHash<QString, const TImageSpec*> m_index;
    QHash<const TImageSpec*, const TImageSpec*> m_twins; // a row drawn as an earlier one -> that one
};
