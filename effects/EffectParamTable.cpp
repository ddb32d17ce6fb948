#include "effects/EffectTables.h"

// A table keeps one row per line.
// clang-format off

// name, unit, max, offset, format, value table; the index is fixed, other code names some rows
constexpr std::array<EffectParamDesc, kParamDescCount> paramDescTable = {{
    {"REV TIME", "s ", 83, 0, 0x168, 0}, // 0
    {"INI.DLY ", "ms", 5000, 0, 0x160, kNoValueTable}, // 1
    {"HI.RATIO", "  ", 9, 1, 0x160, kNoValueTable}, // 2
    {"LO.RATIO", "  ", 23, 1, 0x160, kNoValueTable}, // 3
    {"DIFF.   ", "  ", 10, 0, 0x060, kNoValueTable}, // 4
    {"DENSITY ", "  ", 4, 0, 0x060, kNoValueTable}, // 5
    {"E/R DLY ", "ms", 1000, 0, 0x160, kNoValueTable}, // 6
    {"E/R BAL.", "% ", 100, 0, 0x060, kNoValueTable}, // 7
    {"HPF     ", "Hz", 104, 0, 0x06B, 3}, // 8
    {"LPF     ", "Hz", 100, 0, 0x06B, 2}, // 9
    {"GATE LVL", "dB", 61, 0, 0x06B, 1}, // 10
    {"ATTACK  ", "ms", 120, 0, 0x060, kNoValueTable}, // 11
    {"HOLD    ", "s ", 215, 0, 0x06B, 4}, // 12
    {"DECAY   ", "s ", 159, 0, 0x06B, 5}, // 13
    {"TYPE    ", "  ", 5, 0, 0x06A, 6}, // 14
    {"TYPE    ", "  ", 1, 6, 0x06A, 6}, // 15
    {"ROOMSIZE", "  ", 199, 1, 0x160, kNoValueTable}, // 16
    {"LIVENESS", "  ", 10, 0, 0x060, kNoValueTable}, // 17
    {"ER NUM. ", "  ", 18, 1, 0x060, kNoValueTable}, // 18
    {"FB.GAIN ", "% ", 198, -99, 0x061, kNoValueTable}, // 19
    {"FB.G L  ", "% ", 198, -99, 0x061, kNoValueTable}, // 20
    {"FB.G R  ", "% ", 198, -99, 0x061, kNoValueTable}, // 21
    {"L->R FBG", "% ", 198, -99, 0x061, kNoValueTable}, // 22
    {"R->L FBG", "% ", 198, -99, 0x061, kNoValueTable}, // 23
    {"DELAY   ", "ms", 27300, 0, 0x160, kNoValueTable}, // 24
    {"DELAY   ", "ms", 27250, 0, 0x160, kNoValueTable}, // 25
    {"DELAY L ", "ms", 26000, 0, 0x160, kNoValueTable}, // 26
    {"DELAY C ", "ms", 26000, 0, 0x160, kNoValueTable}, // 27
    {"DELAY R ", "ms", 26000, 0, 0x160, kNoValueTable}, // 28
    {"FB.DLY  ", "ms", 26000, 0, 0x160, kNoValueTable}, // 29
    {"DELAY L ", "ms", 13500, 0, 0x160, kNoValueTable}, // 30
    {"DELAY R ", "ms", 13500, 0, 0x160, kNoValueTable}, // 31
    {"FB.DLY L", "ms", 13500, 0, 0x160, kNoValueTable}, // 32
    {"FB.DLY R", "ms", 13500, 0, 0x160, kNoValueTable}, // 33
    {"DELAY L ", "ms", 13500, 0, 0x160, kNoValueTable}, // 34
    {"DELAY R ", "ms", 13500, 0, 0x160, kNoValueTable}, // 35
    {"FB.DLY  ", "ms", 13500, 0, 0x160, kNoValueTable}, // 36
    {"NOTE    ", "  ", 14, 0, 0x064, kNoValueTable}, // 37
    {"NOTE    ", "  ", 12, 2, 0x064, kNoValueTable}, // 38
    {"SYNC    ", "  ", 1, 0, 0x06A, 7}, // 39
    {"NOTE L  ", "  ", 14, 0, 0x064, kNoValueTable}, // 40
    {"NOTE C  ", "  ", 14, 0, 0x064, kNoValueTable}, // 41
    {"NOTE R  ", "  ", 14, 0, 0x064, kNoValueTable}, // 42
    {"DLY.NOTE", "  ", 14, 0, 0x064, kNoValueTable}, // 43
    {"MOD.NOTE", "  ", 12, 2, 0x064, kNoValueTable}, // 44
    {"NOTE FB ", "  ", 14, 0, 0x064, kNoValueTable}, // 45
    {"NOTE FBL", "  ", 14, 0, 0x064, kNoValueTable}, // 46
    {"NOTE FBR", "  ", 14, 0, 0x064, kNoValueTable}, // 47
    {"FREQ.   ", "Hz", 799, 1, 0x26B, 8}, // 48
    {"SLOW    ", "Hz", 199, 1, 0x26B, 8}, // 49
    {"FAST    ", "Hz", 799, 1, 0x26B, 8}, // 50
    {"FM FREQ.", "Hz", 799, 1, 0x26B, 8}, // 51
    {"OSC FREQ", "Hz", 50000, 0, 0x160, kNoValueTable}, // 52
    {"DEPTH   ", "% ", 100, 0, 0x060, kNoValueTable}, // 53
    {"WAVE    ", "  ", 1, 0, 0x06A, 9}, // 54
    {"WAVE    ", "  ", 2, 0, 0x06A, 9}, // 55
    {"LEVEL L ", "% ", 200, -100, 0x061, kNoValueTable}, // 56
    {"LEVEL C ", "% ", 200, -100, 0x061, kNoValueTable}, // 57
    {"LEVEL R ", "% ", 200, -100, 0x061, kNoValueTable}, // 58
    {"MOD.DLY ", "ms", 500, 0, 0x160, kNoValueTable}, // 59
    {"LSH F   ", "Hz", 79, 0, 0x06B, 13}, // 60
    {"LSH G   ", "dB", 48, -24, 0x16B, 11}, // 61
    {"EQ F    ", "Hz", 76, 0, 0x06B, 10}, // 62
    {"EQ G    ", "dB", 48, -24, 0x16B, 11}, // 63
    {"EQ Q    ", "  ", 40, 0, 0x06A, 12}, // 64
    {"HSH F   ", "Hz", 100, 0, 0x06B, 14}, // 65
    {"HSH G   ", "dB", 48, -24, 0x16B, 11}, // 66
    {"AM DEPTH", "% ", 100, 0, 0x060, kNoValueTable}, // 67
    {"PM DEPTH", "% ", 100, 0, 0x060, kNoValueTable}, // 68
    {"OFFSET  ", "  ", 100, 0, 0x060, kNoValueTable}, // 69
    {"PHASE   ", "dg", 63, 0, 0x26B, 15}, // 70
    {"STAGE   ", "  ", 7, 0, 0x06A, 16}, // 71
    {"DIR.    ", "  ", 4, 0, 0x06A, 17}, // 72
    {"DIR.    ", "  ", 1, 0, 0x06A, 18}, // 73
    {"PITCH   ", "  ", 24, -12, 0x061, kNoValueTable}, // 74
    {"PITCH 1 ", "  ", 24, -12, 0x061, kNoValueTable}, // 75
    {"PITCH 2 ", "  ", 24, -12, 0x061, kNoValueTable}, // 76
    {"FINE    ", "  ", 100, -50, 0x061, kNoValueTable}, // 77
    {"FINE 1  ", "  ", 100, -50, 0x061, kNoValueTable}, // 78
    {"FINE 2  ", "  ", 100, -50, 0x061, kNoValueTable}, // 79
    {"LEVEL 1 ", "% ", 200, -100, 0x061, kNoValueTable}, // 80
    {"LEVEL 2 ", "% ", 200, -100, 0x061, kNoValueTable}, // 81
    {"FB.G 1  ", "% ", 198, -99, 0x061, kNoValueTable}, // 82
    {"FB.G 2  ", "% ", 198, -99, 0x061, kNoValueTable}, // 83
    {"NOTE 1  ", "  ", 14, 0, 0x064, kNoValueTable}, // 84
    {"NOTE 2  ", "  ", 14, 0, 0x064, kNoValueTable}, // 85
    {"MODE    ", "  ", 9, 1, 0x060, kNoValueTable}, // 86
    {"DELAY   ", "ms", 10000, 0, 0x160, kNoValueTable}, // 87
    {"DELAY 1 ", "ms", 10000, 0, 0x160, kNoValueTable}, // 88
    {"DELAY 2 ", "ms", 10000, 0, 0x160, kNoValueTable}, // 89
    {"PAN 1   ", "  ", 126, 0, 0x06A, 19}, // 90
    {"PAN 2   ", "  ", 126, 0, 0x06A, 19}, // 91
    {"ROTATE  ", "  ", 1, 0, 0x06A, 20}, // 92
    {"SPEED   ", "  ", 1, 0, 0x06A, 21}, // 93
    {"LOW     ", "% ", 100, 0, 0x060, kNoValueTable}, // 94
    {"HIGH    ", "% ", 100, 0, 0x060, kNoValueTable}, // 95
    {"ACCEL   ", "  ", 10, 0, 0x060, kNoValueTable}, // 96
    {"DRIVE   ", "  ", 100, 0, 0x060, kNoValueTable}, // 97
    {"SOURCE  ", "  ", 1, 0, 0x06A, 22}, // 98
    {"SOURCE  ", "  ", 1, 0, 0x06A, 23}, // 99
    {"FM DEPTH", "% ", 100, 0, 0x060, kNoValueTable}, // 100
    {"NOTE FM ", "  ", 12, 2, 0x064, kNoValueTable}, // 101
    {"TYPE    ", "  ", 2, 0, 0x06A, 24}, // 102
    {"RESO.   ", "  ", 20, 0, 0x060, kNoValueTable}, // 103
    {"LEVEL   ", "  ", 100, 0, 0x060, kNoValueTable}, // 104
    {"DST TYPE", "  ", 4, 0, 0x06A, 25}, // 105
    {"AMP TYPE", "  ", 9, 0, 0x06A, 26}, // 106
    {"MASTER  ", "  ", 100, 0, 0x060, kNoValueTable}, // 107
    {"TONE    ", "  ", 20, -10, 0x061, kNoValueTable}, // 108
    {"N.GATE  ", "  ", 20, 0, 0x060, kNoValueTable}, // 109
    {"BASS    ", "  ", 100, 0, 0x060, kNoValueTable}, // 110
    {"MIDDLE  ", "  ", 100, 0, 0x060, kNoValueTable}, // 111
    {"TREBLE  ", "  ", 100, 0, 0x060, kNoValueTable}, // 112
    {"CAB DEP ", "% ", 100, 0, 0x060, kNoValueTable}, // 113
    {"SENSE   ", "% ", 100, 0, 0x060, kNoValueTable}, // 114
    {"REV.BAL ", "% ", 100, 0, 0x060, kNoValueTable}, // 115
    {"REV/CHO ", "% ", 100, 0, 0x060, kNoValueTable}, // 116
    {"REV/FLG ", "% ", 100, 0, 0x060, kNoValueTable}, // 117
    {"REV/SYM ", "% ", 100, 0, 0x060, kNoValueTable}, // 118
    {"DLY.BAL ", "% ", 100, 0, 0x060, kNoValueTable}, // 119
    {"DLY/ER  ", "% ", 100, 0, 0x060, kNoValueTable}, // 120
    {"DLY/REV ", "% ", 100, 0, 0x060, kNoValueTable}, // 121
    {"TYPE 1  ", "  ", 2, 0, 0x06A, 24}, // 122
    {"TYPE 2  ", "  ", 2, 0, 0x06A, 24}, // 123
    {"TYPE 3  ", "  ", 2, 0, 0x06A, 24}, // 124
    {"FREQ. 1 ", "Hz", 110, 0, 0x06B, 27}, // 125
    {"FREQ. 2 ", "Hz", 110, 0, 0x06B, 27}, // 126
    {"FREQ. 3 ", "Hz", 110, 0, 0x06B, 27}, // 127
    {"LEVEL 1 ", "  ", 100, 0, 0x060, kNoValueTable}, // 128
    {"LEVEL 2 ", "  ", 100, 0, 0x060, kNoValueTable}, // 129
    {"LEVEL 3 ", "  ", 100, 0, 0x060, kNoValueTable}, // 130
    {"RESO. 1 ", "  ", 20, 0, 0x060, kNoValueTable}, // 131
    {"RESO. 2 ", "  ", 20, 0, 0x060, kNoValueTable}, // 132
    {"RESO. 3 ", "  ", 20, 0, 0x060, kNoValueTable}, // 133
    {"REC MODE", "  ", 1, 0, 0x06A, 29}, // 134
    {"REC DLY ", "ms", 2000, -1000, 0x061, kNoValueTable}, // 135
    {"TRG LVL ", "dB", 60, -60, 0x061, kNoValueTable}, // 136
    {"TRG MASK", "ms", 1000, 0, 0x060, kNoValueTable}, // 137
    {"PLY MODE", "  ", 2, 0, 0x06A, 30}, // 138
    {"START   ", "ms", 262000, 0, 0x16B, 28}, // 139
    {"END     ", "ms", 262000, 0, 0x16B, 28}, // 140
    {"LOOP    ", "ms", 262000, 0, 0x16B, 28}, // 141
    {"[SAMPLE]", "  ", 262000, 0, 0x060, kNoValueTable}, // 142
    {"LOOP NUM", "  ", 100, 0, 0x060, kNoValueTable}, // 143
    {"MIDI TRG", "  ", 62, 0, 0x06A, 31}, // 144
    {"INI.DLY ", "ms", 1200, 0, 0x160, kNoValueTable}, // 145
    {"REV TYPE", "  ", 3, 0, 0x06A, 32}, // 146
    {"DIV.    ", "% ", 100, 0, 0x060, kNoValueTable}, // 147
    {"POS L/R ", "  ", 126, 0, 0x06A, 19}, // 148
    {"POS F/R ", "  ", 126, 0, 0x06A, 33}, // 149
    {"ER L/R  ", "  ", 126, 0, 0x06A, 19}, // 150
    {"ER F/R  ", "  ", 126, 0, 0x06A, 33}, // 151
    {"REV L/R ", "  ", 126, 0, 0x06A, 19}, // 152
    {"REV F/R ", "  ", 126, 0, 0x06A, 33}, // 153
    {"ER LVL  ", "% ", 100, 0, 0x060, kNoValueTable}, // 154
    {"REV LVL ", "% ", 100, 0, 0x060, kNoValueTable}, // 155
    {"POS CTRL", "  ", 2, 0, 0x06A, 34}, // 156
    {"ER CTRL ", "  ", 2, 0, 0x06A, 34}, // 157
    {"REV CTRL", "  ", 2, 0, 0x06A, 34}, // 158
    {"SOURCE  ", "  ", 8, 0, 0x06A, 35}, // 159
    {"TIME    ", "s ", 99, 1, 0x160, kNoValueTable}, // 160
    {"SPEED   ", "Hz", 799, 1, 0x26B, 8}, // 161
    {"DIR.    ", "  ", 4, 0, 0x06A, 17}, // 162
    {"OFFSET  ", "  ", 100, 0, 0x060, kNoValueTable}, // 163
    {"LOW GAIN", "dB", 1080, -960, 0x161, kNoValueTable}, // 164
    {"MID GAIN", "dB", 1080, -960, 0x161, kNoValueTable}, // 165
    {"HI. GAIN", "dB", 1080, -960, 0x161, kNoValueTable}, // 166
    {"PRESENCE", "  ", 20, -10, 0x061, kNoValueTable}, // 167
    {"EXP.THRE", "dB", 240, -240, 0x161, kNoValueTable}, // 168
    {"CMP.THRE", "dB", 240, -240, 0x161, kNoValueTable}, // 169
    {"LIM.THRE", "dB", 120, -120, 0x161, kNoValueTable}, // 170
    {"EXP.RAT ", "  ", 15, 0, 0x06D, 36}, // 171
    {"CMP.RAT ", "  ", 15, 0, 0x06D, 36}, // 172
    {"EXP.REL ", "s ", 159, 0, 0x06B, 5}, // 173
    {"CMP.REL ", "s ", 159, 0, 0x06B, 5}, // 174
    {"LIM.REL ", "s ", 159, 0, 0x06B, 5}, // 175
    {"CMP.ATK ", "ms", 120, 0, 0x060, kNoValueTable}, // 176
    {"LIM.ATK ", "ms", 120, 0, 0x060, kNoValueTable}, // 177
    {"CMP.KNEE", "  ", 5, 0, 0x060, kNoValueTable}, // 178
    {"LIM.KNEE", "  ", 5, 0, 0x060, kNoValueTable}, // 179
    {"EXP.BYP ", "  ", 1, 0, 0x06A, 7}, // 180
    {"CMP.BYP ", "  ", 1, 0, 0x06A, 7}, // 181
    {"LIM.BYP ", "  ", 1, 0, 0x06A, 7}, // 182
    {"LOOKUP  ", "ms", 100, 0, 0x160, kNoValueTable}, // 183
    {"KEY LINK", "  ", 3, 0, 0x06A, 37}, // 184
    {"L-M XOVR", "Hz", 119, 0, 0x06B, 39}, // 185
    {"M-H XOVR", "Hz", 119, 0, 0x06B, 39}, // 186
    {"SLOPE   ", "  ", 1, 0, 0x06A, 38}, // 187
    {"CEILING ", "dB", 61, -60, 0x16B, 41}, // 188
    {"THRE.   ", "dB", 540, -540, 0x161, kNoValueTable}, // 189
    {"RELEASE ", "s ", 159, 0, 0x06B, 5}, // 190
    {"KNEE    ", "  ", 5, 0, 0x060, kNoValueTable}, // 191
    {"RATIO   ", "  ", 15, 0, 0x06D, 36}, // 192
    {"RATIO   ", "  ", 15, 0, 0x06A, 36}, // 193
    {"TYPE    ", "  ", 1, 0, 0x06A, 40}, // 194
    {"MOD.DLY ", "ms", 500, 0, 0x160, kNoValueTable}, // 195
    {"WIDTH   ", "% ", 100, 0, 0x060, kNoValueTable}, // 196
    {"NOTE L  ", "  ", 14, 0, 0x064, kNoValueTable}, // 197
    {"NOTE R  ", "  ", 14, 0, 0x064, kNoValueTable}, // 198
    {"NOTE FB ", "  ", 14, 0, 0x064, kNoValueTable}, // 199
    {"NOTE    ", "  ", 13, 0, 0x064, kNoValueTable}, // 200
    {"DELAY HI", "  ", 9, 1, 0x160, kNoValueTable}, // 201
    {"REV HI  ", "  ", 9, 1, 0x160, kNoValueTable}, // 202
    {"POS RAD.", "  ", 100, 0, 0x060, kNoValueTable}, // 203
    {"ER RAD. ", "  ", 100, 0, 0x060, kNoValueTable}, // 204
    {"REV RAD.", "  ", 100, 0, 0x060, kNoValueTable}, // 205
    {"REV TIME", "s ", 69, 0, 0x26E, 45}, // 206
    {"ROOMSIZE", "  ", 31, 0, 0x060, kNoValueTable}, // 207
    {"INI.DLY ", "ms", 1250, 0, 0x160, kNoValueTable}, // 208
    {"LO.RATIO", "  ", 13, 1, 0x160, kNoValueTable}, // 209
    {"DECAY   ", "  ", 63, 0, 0x060, kNoValueTable}, // 210
    {"HPF     ", "Hz", 52, 0, 0x06B, 42}, // 211
    {"LPF     ", "Hz", 26, 34, 0x06B, 43}, // 212
    {"LO.FREQ.", "Hz", 58, 1, 0x06B, 44}, // 213
    {"INPUT   ", "dB", 200, 0, 0x06A, 46}, // 214
    {"RATIO   ", "  ", 4, 0, 0x06A, 47}, // 215
    {"ATTACK  ", "ms", 200, 0, 0x06A, 48}, // 216
    {"RELEASE ", "ms", 200, 0, 0x268, 49}, // 217
    {"OUTPUT  ", "dB", 200, 0, 0x06A, 46}, // 218
    {"MAKE UP ", "  ", 1, 0, 0x06A, 7}, // 219
    {"SIDE HPF", "  ", 1, 0, 0x06A, 7}, // 220
    {"INPUT 1 ", "dB", 200, 0, 0x06A, 46}, // 221
    {"RATIO 1 ", "  ", 4, 0, 0x06A, 47}, // 222
    {"ATTACK 1", "ms", 200, 0, 0x06A, 48}, // 223
    {"RELEASE1", "ms", 200, 0, 0x268, 49}, // 224
    {"OUTPUT 1", "dB", 200, 0, 0x06A, 46}, // 225
    {"MAKE UP1", "  ", 1, 0, 0x06A, 7}, // 226
    {"SIDEHPF1", "  ", 1, 0, 0x06A, 7}, // 227
    {"INPUT 2 ", "dB", 200, 0, 0x06A, 46}, // 228
    {"RATIO 2 ", "  ", 4, 0, 0x06A, 47}, // 229
    {"ATTACK 2", "ms", 200, 0, 0x06A, 48}, // 230
    {"RELEASE2", "ms", 200, 0, 0x268, 49}, // 231
    {"OUTPUT 2", "dB", 200, 0, 0x06A, 46}, // 232
    {"MAKE UP2", "  ", 1, 0, 0x06A, 7}, // 233
    {"SIDEHPF2", "  ", 1, 0, 0x06A, 7}, // 234
    {"REC DEC ", "  ", 3, 0, 0x06A, 50}, // 235
    {"REC LVL ", "dB", 1140, -960, 0x161, kNoValueTable}, // 236
    {"REC HI  ", "dB", 120, -60, 0x161, kNoValueTable}, // 237
    {"REC BIAS", "  ", 40, -20, 0x26B, 51}, // 238
    {"REPR DEC", "  ", 3, 0, 0x06A, 50}, // 239
    {"REPR LVL", "dB", 1140, -960, 0x161, kNoValueTable}, // 240
    {"REPR HI ", "dB", 120, -60, 0x161, kNoValueTable}, // 241
    {"REPR LO ", "dB", 120, -60, 0x161, kNoValueTable}, // 242
    {"TP SPEED", "  ", 1, 0, 0x06A, 52}, // 243
    {"TP KIND ", "  ", 1, 0, 0x06A, 53}, // 244
    {"LO  TYPE", "  ", 3, 0, 0x06A, 54}, // 245
    {"LO   F  ", "Hz", 136, 0, 0x06B, 56}, // 246
    {"LO   G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 247
    {"LO   SW ", "  ", 1, 0, 0x06A, 7}, // 248
    {"MID1 Q  ", "  ", 60, 0, 0x06A, 57}, // 249
    {"MID1 F  ", "Hz", 136, 0, 0x06B, 56}, // 250
    {"MID1 G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 251
    {"MID1 SW ", "  ", 1, 0, 0x06A, 7}, // 252
    {"MID2 Q  ", "  ", 60, 0, 0x06A, 57}, // 253
    {"MID2 F  ", "Hz", 136, 0, 0x06B, 56}, // 254
    {"MID2 G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 255
    {"MID2 SW ", "  ", 1, 0, 0x06A, 7}, // 256
    {"MID3 Q  ", "  ", 60, 0, 0x06A, 57}, // 257
    {"MID3 F  ", "Hz", 136, 0, 0x06B, 56}, // 258
    {"MID3 G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 259
    {"MID3 SW ", "  ", 1, 0, 0x06A, 7}, // 260
    {"MID4 Q  ", "  ", 60, 0, 0x06A, 57}, // 261
    {"MID4 F  ", "Hz", 136, 0, 0x06B, 56}, // 262
    {"MID4 G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 263
    {"MID4 SW ", "  ", 1, 0, 0x06A, 7}, // 264
    {"HI  TYPE", "  ", 3, 0, 0x06A, 55}, // 265
    {"HI   F  ", "Hz", 136, 0, 0x06B, 56}, // 266
    {"HI   G  ", "dB", 360, -180, 0x161, kNoValueTable}, // 267
    {"HI   SW ", "  ", 1, 0, 0x06A, 7}, // 268
    {"INPUT   ", "dB", 360, -180, 0x161, kNoValueTable}, // 269
    {"OUTPUT  ", "dB", 360, -180, 0x161, kNoValueTable}, // 270
    {"ALGOTYPE", "  ", 1, 0, 0x060, kNoValueTable}, // 271
    {"THRE.   ", "dB", 300, 0, 0x06B, 58}, // 272
    {"KNEE    ", "  ", 2, 0, 0x06A, 59}, // 273
    {"ATTACK  ", "ms", 283, 0, 0x06A, 60}, // 274
    {"RELEASE ", "ms", 300, 0, 0x168, 61}, // 275
    {"RATIO   ", "  ", 120, 0, 0x06B, 62}, // 276
    {"OUTPUT  ", "dB", 300, 0, 0x06B, 63}, // 277
    {"THRE. 1 ", "dB", 300, 0, 0x06B, 58}, // 278
    {"KNEE 1  ", "  ", 2, 0, 0x06A, 59}, // 279
    {"ATTACK 1", "ms", 283, 0, 0x06A, 60}, // 280
    {"RELEASE1", "ms", 300, 0, 0x168, 61}, // 281
    {"RATIO 1 ", "  ", 120, 0, 0x06B, 62}, // 282
    {"OUTPUT 1", "dB", 300, 0, 0x06B, 63}, // 283
    {"THRE. 2 ", "dB", 300, 0, 0x06B, 58}, // 284
    {"KNEE 2  ", "  ", 2, 0, 0x06A, 59}, // 285
    {"ATTACK 2", "ms", 283, 0, 0x06A, 60}, // 286
    {"RELEASE2", "ms", 300, 0, 0x168, 61}, // 287
    {"RATIO 2 ", "  ", 120, 0, 0x06B, 62}, // 288
    {"OUTPUT 2", "dB", 300, 0, 0x06B, 63}, // 289
    {"ST LINK ", "  ", 1, 0, 0x06A, 7}, // 290
    {"LOW THRE", "dB", 540, -540, 0x161, kNoValueTable}, // 291
    {"MID THRE", "dB", 540, -540, 0x161, kNoValueTable}, // 292
    {"HI. THRE", "dB", 540, -540, 0x161, kNoValueTable}, // 293
    {"RATIO   ", "  ", 15, 0, 0x06D, 36}, // 294
    {"ATTACK  ", "ms", 120, 0, 0x060, kNoValueTable}, // 295
    {"RELEASE ", "s ", 159, 0, 0x06B, 5}, // 296
    {"KNEE    ", "  ", 5, 0, 0x060, kNoValueTable}, // 297
    {"BYPASS  ", "  ", 1, 0, 0x06A, 7}, // 298
    // The surround add-ons read here as their own windows write them: front and rear as the room
    // plans draw them (front up), headings from -180 to 179, the Turnsonde's radius from 1 and its
    // speeds either side of 0, the Pelorum's end as its distance from the start in frames and its
    // delay as the key that switches it, off or on.
    {"SRC L/R ", "  ", 126, 0, 0x06A, 19}, // 299
    {"SRC F/R ", "  ", 126, 0, 0x06A, 78}, // 300
    {"SRC DIR ", "dg", 359, -180, 0x061, kNoValueTable}, // 301
    {"SRC TYPE", "  ", 2, 0, 0x06A, 65}, // 302
    {"LIS L/R ", "  ", 126, 0, 0x06A, 19}, // 303
    {"LIS F/R ", "  ", 126, 0, 0x06A, 78}, // 304
    {"LIS DIR ", "dg", 359, -180, 0x061, kNoValueTable}, // 305
    {"JOYSTICK", "  ", 2, 0, 0x06A, 68}, // 306
    {"SCALE   ", "m ", 260, 40, 0x160, kNoValueTable}, // 307
    {"ASPECT  ", "  ", 60, 0, 0x06A, 64}, // 308
    {"WALL REF", "  ", 100, 0, 0x060, kNoValueTable}, // 309
    {"REF LPF ", "Hz", 101, 0, 0x06B, 2}, // 310
    {"SRC MODE", "  ", 2, 0, 0x06A, 66}, // 311
    {"LIS MODE", "  ", 2, 0, 0x06A, 67}, // 312
    {"DELAY   ", "  ", 1, 0, 0x06A, 7}, // 313
    {"INI.DIR ", "dg", 359, -180, 0x061, kNoValueTable}, // 314
    {"AUTO    ", "  ", 2, 0, 0x06A, 68}, // 315
    {"PB MODE ", "  ", 2, 0, 0x06A, 80}, // 316
    {"FRM LEN ", "s ", 3599, 1, 0x06A, 69}, // 317
    {"KEY1FRM ", "s ", 3599, 0, 0x06A, 69}, // 318
    {"KEY2FRM ", "s ", 3599, 0, 0x06A, 69}, // 319
    {"SMOOTH  ", "  ", 1, 0, 0x060, kNoValueTable}, // 320
    {"SPEED   ", "/h", 127, 0, 0x06A, 70}, // 321
    {"DOPPLER ", "  ", 1, 0, 0x06A, 7}, // 322
    {"DISTANCE", "  ", 100, 0, 0x060, kNoValueTable}, // 323
    {"INFL L/R", "m ", 6400, 0, 0x06B, 72}, // 324
    {"INFL F/R", "m ", 6400, 0, 0x06B, 73}, // 325
    {"ANGLE   ", "dg", 359, 0, 0x060, kNoValueTable}, // 326
    {"CURVE   ", "  ", 128, 0, 0x060, kNoValueTable}, // 327
    {"AUTOMUTE", "  ", 1, 0, 0x06A, 7}, // 328
    {"PB MODE ", "  ", 1, 0, 0x06A, 81}, // 329
    {"FADETIME", "s ", 99, 1, 0x16A, 71}, // 330
    {"DEGREE  ", "dg", 359, 0, 0x060, kNoValueTable}, // 331
    {"DEG STEP", "dg", 10, 0, 0x06A, 74}, // 332
    {"DISTANCE", "  ", 10, 0, 0x06A, 76}, // 333
    {"JOYSTICK", "  ", 2, 0, 0x06A, 68}, // 334
    {"RADIUS  ", "  ", 62, 1, 0x060, kNoValueTable}, // 335
    {"R.RATIO ", "  ", 18, 0, 0x06A, 75}, // 336
    {"X OFFSET", "  ", 126, 0, 0x06A, 19}, // 337
    {"Y OFFSET", "  ", 126, 0, 0x06A, 78}, // 338
    {"DEG  SPD", "  ", 127, -64, 0x061, kNoValueTable}, // 339
    {"DEG  PB ", "  ", 2, 0, 0x06A, 80}, // 340
    {"RADI KY1", "  ", 62, 1, 0x060, kNoValueTable}, // 341
    {"RADI KY2", "  ", 62, 1, 0x060, kNoValueTable}, // 342
    {"RADI SPD", "  ", 127, -64, 0x061, kNoValueTable}, // 343
    {"RADI PB ", "  ", 2, 0, 0x06A, 80}, // 344
    {"RRAT KY1", "  ", 18, 0, 0x06A, 75}, // 345
    {"RRAT KY2", "  ", 18, 0, 0x06A, 75}, // 346
    {"RRAT SPD", "  ", 127, -64, 0x061, kNoValueTable}, // 347
    {"RRAT PB ", "  ", 2, 0, 0x06A, 80}, // 348
    {"XOFS KY1", "  ", 126, 0, 0x06A, 19}, // 349
    {"YOFS KY1", "  ", 126, 0, 0x06A, 78}, // 350
    {"OFS  SPD", "  ", 127, -64, 0x061, kNoValueTable}, // 351
    {"OFS  PB ", "  ", 2, 0, 0x06A, 80}, // 352
    {"XOFS KY2", "  ", 126, 0, 0x06A, 19}, // 353
    {"YOFS KY2", "  ", 126, 0, 0x06A, 78}, // 354
    {"OFS  IP ", "  ", 1, 0, 0x06A, 77}, // 355
    {"AIR ABS ", "  ", 100, 0, 0x060, kNoValueTable}, // 356
    {"AUTO STA", "  ", 2, 0, 0x06A, 79}, // 357
    {"DIV F   ", "% ", 100, 0, 0x060, kNoValueTable}, // 358
    {"DIV R   ", "% ", 100, 0, 0x060, kNoValueTable}, // 359
    {"F/R LINK", "  ", 1, 0, 0x06A, 7}, // 360
    {"MODE    ", "  ", 3, 1, 0x060, kNoValueTable}, // 361
    {"SPEED   ", "Hz", 251, 0, 0x06B, 82}, // 362
    {"SPEED   ", "Hz", 251, 0, 0x06B, 83}, // 363
    {"MANUAL  ", "  ", 250, 0, 0x26B, 84}, // 364
    {"DEPTH   ", "  ", 250, 0, 0x26B, 84}, // 365
    {"FEEDBACK", "  ", 250, 0, 0x26B, 84}, // 366
    {"COLOR   ", "  ", 250, 0, 0x26B, 84}, // 367
    {"MODE    ", "  ", 1, 1, 0x060, kNoValueTable}, // 368
    {"STAGE   ", "  ", 3, 0, 0x06B, 88}, // 369
    {"RATE 1  ", "Hz", 251, 0, 0x06B, 89}, // 370
    {"SHAPE 1 ", "  ", 1, 0, 0x06A, 90}, // 371
    {"RATE 2  ", "Hz", 251, 0, 0x06B, 91}, // 372
    {"SHAPE 2 ", "  ", 1, 0, 0x06A, 90}, // 373
    {"DEPTH A ", "  ", 250, 0, 0x26B, 92}, // 374
    {"FB A    ", "  ", 250, 0, 0x26B, 93}, // 375
    {"SW A    ", "  ", 1, 0, 0x06A, 7}, // 376
    {"DEPTH B ", "  ", 250, 0, 0x26B, 92}, // 377
    {"FB B    ", "  ", 250, 0, 0x26B, 93}, // 378
    {"SW B    ", "  ", 1, 0, 0x06A, 7}, // 379
    {"SWEEP B ", "  ", 1, 0, 0x06A, 94}, // 380
    {"SYNC B  ", "  ", 1, 0, 0x06A, 95}, // 381
    {"IN MODE ", "  ", 3, 1, 0x060, kNoValueTable}, // 382
}};
