#pragma once
// The names of patch sources as the console numbers them, and the questions a patch popup asks
// before it changes a patch that is in use. Each formatter names the value of one kind of patch
// cell; a value the console does not report gives an empty text.

#include <QString>

class TMemAPIBasic;

// The value of a slot or omni output (kSlotOutput, kOmniOutput): buses, AUX, matrix and stereo
// outs, insert outs and surround outs.
QString formatOutPatchSource(int value);
// The value of a digital 2TR output (kDigital2trOut): as an output, with the control room pair
// from 157 on.
QString format2trOutSource(int value);
// The value of a channel input or an insert input: AD inputs, slot inputs, effect outputs, 2TR
// inputs, buses and AUX.
QString formatInPatchSource(int value);
// The value of an effect input (kEffectInput): AUX, insert outs and effect outputs.
QString formatEffectInSource(int value);

// The name of a console channel in the Insert OUT question: "CH3", "AUX2", "BUS8", "STEREO-L";
// "Illigal" for a channel without an Insert OUT.
QString insertOutChannelName(int channel);
// The name of an effect output in its question; output is 10 x unit + output, both from 0
// ("FX3-OUT4" for 23).
QString effectOutputName(int output);

// A text of the patch popup's questions in the reader's language.
QString popupQuestionText(const char* text);

// A patch question: its text and whether it must be asked whatever the confirmation option
// says (the destination is fed by another source, or the choice cancels the existing patch).
struct TPatchQuestion
{
    QString text;
    bool compulsory = false;
};

// What a patch popup is about to change: the chosen entry's text and value code, and whether
// the popup had an entry other than "NONE" selected before a different one was chosen.
struct TPatchChoice
{
    QString destination;
    int valueCode = 0;
    bool cancelsExisting = false;
};

// The question of the Insert OUT popup of a console channel. The destination's current source
// is read from the memory API; the channel's own insert out feeding it already is no reason to
// ask.
TPatchQuestion insertOutQuestion(TMemAPIBasic& api, int channel, const TPatchChoice& choice);
// The question of an effect output's popup (output as effectOutputName numbers it).
TPatchQuestion effectOutQuestion(TMemAPIBasic& api, int output, const TPatchChoice& choice);
