// The pictures of the stand-in image library, one row per file name the editor asks for:
// name, kind, frame width and height, frame count, caption, colour of the lit parts (0: the
// kind's own). A window that needs new pictures adds its rows here; the picture-name test fails
// for any name the code asks for that has no row.

#include "platform/host/CImageLibrary.h"

// A table keeps one row per line.
// clang-format off

namespace {

using enum EImageKind;

constexpr uint32_t kAmber = 0xFFB020;
constexpr uint32_t kYellow = 0xF0D020;
constexpr uint32_t kRed = 0xF04030;
constexpr uint32_t kWhite = 0xF0F0F0;
constexpr uint32_t kBlue = 0x40A0FF;
constexpr uint32_t kGrey = 0x9A9A9A;
constexpr uint32_t kCyan = 0x40D8E0;

constexpr TImageSpec kManifest[] = {
    // Channel strip keys, 27 x 9: off, held, lit.
    {"CS_SelectOff.png", kKeyOff, 27, 9, 1, "SEL", kAmber},
    {"CS_Selecttrack.png", kKeyPressed, 27, 9, 1, "SEL", kAmber},
    {"CS_SelectOn.png", kKeyOn, 27, 9, 1, "SEL", kAmber},
    {"CS_SoloOff.png", kKeyOff, 27, 9, 1, "SOLO", kYellow},
    {"CS_Solotrack.png", kKeyPressed, 27, 9, 1, "SOLO", kYellow},
    {"CS_SoloOn.png", kKeyOn, 27, 9, 1, "SOLO", kYellow},
    {"CS_OnOff.png", kKeyOff, 27, 9, 1, "ON", 0},
    {"CS_Ontrack.png", kKeyPressed, 27, 9, 1, "ON", 0},
    {"CS_OnOn.png", kKeyOn, 27, 9, 1, "ON", 0},
    {"CS_OnOnGray.png", kKeyOn, 27, 9, 1, "ON", kGrey},
    {"CS_StereoOff.png", kKeyOff, 27, 9, 1, "ST", 0},
    {"CS_Stereotrack.png", kKeyPressed, 27, 9, 1, "ST", 0},
    {"CS_StereoOn.png", kKeyOn, 27, 9, 1, "ST", 0},
    {"CS_DirectOff.png", kKeyOff, 27, 9, 1, "DIR", 0},
    {"CS_Directtrack.png", kKeyPressed, 27, 9, 1, "DIR", 0},
    {"CS_DirectOn.png", kKeyOn, 27, 9, 1, "DIR", 0},
    {"CS_PhaseOff.png", kKeyOff, 27, 9, 1, "PHASE", kAmber},
    {"CS_Phasetrack.png", kKeyPressed, 27, 9, 1, "PHASE", kAmber},
    {"CS_PhaseOn.png", kKeyOn, 27, 9, 1, "PHASE", kAmber},

    // Selected-channel keys, 38 x 14.
    {"4310_CH_22-1.png", kKeyOff, 38, 14, 1, "ON", 0},
    {"4311_CH_22-2.png", kKeyPressed, 38, 14, 1, "ON", 0},
    {"4312_CH_22-3.png", kKeyOn, 38, 14, 1, "ON", 0},
    {"SC_WhiteDown.png", kKeyPressed, 38, 14, 1, "ON", kWhite},
    {"SC_WhiteOn.png", kKeyOn, 38, 14, 1, "ON", kWhite},
    {"SC_GreenDown.png", kKeyPressed, 38, 14, 1, "ON", 0},
    {"SC_BlueDown.png", kKeyPressed, 38, 14, 1, "ON", kBlue},
    {"SC_BlueOn.png", kKeyOn, 38, 14, 1, "ON", kBlue},
    {"4691_CHeq_26-3.png", kKeyOn, 38, 14, 1, "ON", 0},
    {"4350_CHgt_4-1.png", kKeyOff, 38, 14, 1, "LIBRARY", kCyan},
    {"4351_CHgt_4-2.png", kKeyPressed, 38, 14, 1, "LIBRARY", kCyan},
    {"4354_CHgt_4-5.png", kLabel, 38, 14, 1, "LIBRARY", 0x24262B},
    {"4360_CHgt_5-1.png", kKeyOff, 38, 14, 1, "LINK", kAmber},
    {"4361_CHgt_5-2.png", kKeyPressed, 38, 14, 1, "LINK", kAmber},
    {"4362_CHgt_5-3.png", kKeyOn, 38, 14, 1, "LINK", kAmber},
    {"4490_CHde_2-1.png", kKeyOff, 38, 14, 1, "PHASE", kAmber},
    {"4491_CHde_2-2.png", kKeyPressed, 38, 14, 1, "PHASE", kAmber},
    {"4492_CHde_2-3.png", kKeyOn, 38, 14, 1, "PHASE", kAmber},
    {"4692_CHeq_28-1.png", kKeyOff, 50, 14, 1, "TYPE I", kAmber},
    {"4693_CHeq_28-2.png", kKeyPressed, 50, 14, 1, "TYPE I", kAmber},
    {"4694_CHeq_28-3.png", kKeyOn, 50, 14, 1, "TYPE I", kAmber},
    {"4710_CHeq_29-1.png", kKeyOff, 50, 14, 1, "TYPE II", kAmber},
    {"4711_CHeq_29-2.png", kKeyPressed, 50, 14, 1, "TYPE II", kAmber},
    {"4712_CHeq_29-3.png", kKeyOn, 50, 14, 1, "TYPE II", kAmber},

    // Surround editor keys.
    {"SurroundDivLinkOff.png", kKeyOff, 38, 14, 1, "DIV LINK", kAmber},
    {"SurroundDivLinkPush.png", kKeyPressed, 38, 14, 1, "DIV LINK", kAmber},
    {"SurroundDivLinkOn.png", kKeyOn, 38, 14, 1, "DIV LINK", kAmber},
    {"speaker.png", kKeyOff, 20, 13, 1, "SPK", kCyan},
    {"speaker_Down.png", kKeyOn, 20, 13, 1, "SPK", kCyan},
    {"speaker_rear.png", kKeyOff, 20, 13, 1, "REAR", kCyan},
    {"speaker_rear_Down.png", kKeyOn, 20, 13, 1, "REAR", kCyan},
    {"NoSpeaker.png", kLabel, 20, 13, 1, "--", 0x24262B},
    {"NoSpeaker_Down.png", kLabel, 20, 13, 1, "--", 0x1C1E22},

    // Channel-select arrows of the channel windows, 19 x 34.
    {"4110_CH_2-1.png", kKeyOff, 19, 34, 1, "<", 0},
    {"4111_CH_2-2.png", kKeyPressed, 19, 34, 1, "<", 0},
    {"4112_CH_3-1.png", kKeyOff, 19, 34, 1, ">", 0},
    {"4113_CH_3-2.png", kKeyPressed, 19, 34, 1, ">", 0},

    // Dials: 31 frames of 27 x 27.
    {"CHgt_8_strip.png", kKnobStrip, 27, 27, 31, "", 0},
    {"SC_matrixPanDial.png", kKnobStrip, 27, 27, 31, "", kAmber},

    // Continuous controls: fader thumbs, and a knob of three pictures (low, middle, high).
    {"CS_FaderThumb.png", kFaderThumb, 27, 14, 1, "", 0},
    {"SC_FaderThumb.png", kFaderThumb, 38, 20, 1, "", kAmber},
    {"CHknob_low.png", kPicture, 27, 27, 1, "LOW", 0},
    {"CHknob_mid.png", kPicture, 27, 27, 1, "MID", 0},
    {"CHknob_high.png", kPicture, 27, 27, 1, "HIGH", 0},

    // Strip keys of the add-on effect editors.
    {"trsd_psw_lnk.png", kKeyStrip, 32, 18, 3, "LINK", kAmber},
    {"trsd_psw_spv.png", kKeyStrip, 32, 30, 3, "VIEW", kCyan},
    {"trsd_psw_rds.png", kCircleStrip, 66, 66, 3, "RADIUS", kAmber},
    {"trsd_psw_rto.png", kCircleStrip, 66, 66, 3, "RATIO", kAmber},
    {"trsd_psw_deg.png", kCircleStrip, 66, 66, 3, "DEGREE", kAmber},
    {"trsd_psw_ofs.png", kCircleStrip, 66, 66, 5, "OFFSET", kAmber},
    {"trsd_psw_cav.png", kKeyStrip, 26, 17, 3, "CAV", kCyan},
    {"trsd_psw_clv.png", kKeyStrip, 26, 17, 3, "CLV", kCyan},
    {"trsd_psw_edt.png", kKeyStrip, 31, 18, 3, "EDIT", kCyan},
    {"trsd_psw_ky1.png", kKeyStrip, 31, 18, 3, "KEY1", kCyan},
    {"trsd_psw_ky2.png", kKeyStrip, 31, 18, 3, "KEY2", kCyan},
    {"trsd_psw_dgp_fwd.png", kKeyStrip, 31, 18, 3, "ONCE", kCyan},
    {"trsd_psw_dgp_fbk.png", kKeyStrip, 31, 18, 3, "G/R", kCyan},
    {"trsd_psw_dgp_lop.png", kKeyStrip, 31, 18, 3, "LOOP", kCyan},
    {"trsd_psw_rdp_fwd.png", kKeyStrip, 31, 18, 3, "ONCE", kCyan},
    {"trsd_psw_rdp_fbk.png", kKeyStrip, 31, 18, 3, "G/R", kCyan},
    {"trsd_psw_rdp_lop.png", kKeyStrip, 31, 18, 3, "LOOP", kCyan},
    {"trsd_psw_ofp_fwd.png", kKeyStrip, 31, 18, 3, "ONCE", kCyan},
    {"trsd_psw_ofp_fbk.png", kKeyStrip, 31, 18, 3, "G/R", kCyan},
    {"trsd_psw_ofp_lop.png", kKeyStrip, 31, 18, 3, "LOOP", kCyan},
    {"trsd_psw_ofp_pth.png", kKeyStrip, 31, 18, 3, "LINE", kCyan},
    {"trsd_psw_ofp_ccle.png", kKeyStrip, 31, 18, 3, "CIRCLE", kCyan},
    {"trsd_psw_rrp_fbk.png", kKeyStrip, 31, 18, 3, "G/R", kCyan},
    {"trsd_psw_ply.png", kKeyStrip, 31, 18, 3, "PLAY", 0},
    {"trsd_psw_stp.png", kKeyStrip, 31, 18, 3, "STOP", kRed},
    {"trsd_psw_rwd.png", kKeyStrip, 31, 18, 3, "RWD", kAmber},
    {"plrm_psw_tce_mon.png", kKeyStrip, 17, 17, 2, "E", kRed},
    {"plrm_psw_tc2_mon.png", kKeyStrip, 17, 17, 2, "2", kRed},
    {"plrm_psw_tc1_mon.png", kKeyStrip, 17, 17, 2, "1", kRed},
    {"plrm_psw_tcs_mon.png", kKeyStrip, 17, 17, 2, "S", kRed},
    {"plrm_psw_lnk.png", kKeyStrip, 32, 18, 3, "LINK", kAmber},
    {"plrm_psw_smt.png", kKeyStrip, 31, 18, 3, "SMOOTH", kCyan},
    {"plrm_psw_tct.png", kKeyStrip, 31, 18, 3, "TC TRIG", kRed},
    {"plrm_psw_dly.png", kKeyStrip, 31, 18, 3, "DELAY", kCyan},
    {"plrm_psw_sto.png", kKeyStrip, 41, 18, 3, "STORE", kAmber},
    {"zn9_Sw_Foot4.png", kKeyStripReversed, 46, 67, 4, "BYPASS", kRed},

    // Equaliser add-on: the closed bar with its hot spot, on the editor's background.
    {"veqClosedBar.png", kPanel, 530, 19, 1, "EQUALIZER", 0x3A3E48},
    {"EQBack.png", kPanel, 530, 400, 1, "", 0},

    // Picture controls of the effect editors: what a state display shows for a value without a
    // picture, the tape deck's reel movies (read as MNG files) and the reverb parameter drawer.
    {"varno.png", kPicture, 15, 15, 1, "?", kRed},
    {"tapeAnimOld.mng", kReelMovie, 530, 37, 8, "OLD TAPE", 0x8A6A3A},
    {"tapeAnimNew.mng", kReelMovie, 530, 37, 8, "NEW TAPE", 0x5A4A3A},
    {"ReverbHallParamsClose.png", kPanel, 530, 92, 1, "HALL PARAMETERS", 0x3A3E48},
    {"ReverbParamsMoveHall.png", kPanel, 530, 92, 1, "PARAMETERS", 0x4A5060},

    // Channel-strip composites: AUX send bars (on post-fader, off pre, on pre, off post) and the
    // surround LFE bar, 40 x 5; the routing grid's bus keys and surround-channel keys, 13 x 12.
    {"2911_OVc_26-2.png", kLabel, 40, 5, 1, "", 0xF08A20},
    {"AUX_greenoutline.png", kLabel, 40, 5, 1, "", 0x1E5A1E},
    {"AUX_solidgreen.png", kLabel, 40, 5, 1, "", 0x40C040},
    {"AUX_orangeoutline.png", kLabel, 40, 5, 1, "", 0x6A3A10},
    {"3151_OVc_103-2.png", kLabel, 40, 5, 1, "", 0x40A0FF},
    {"CS_Routing1Off.png", kKeyOff, 13, 12, 1, "1", kAmber},
    {"CS_Routing1track.png", kKeyPressed, 13, 12, 1, "1", kAmber},
    {"CS_Routing1On.png", kKeyOn, 13, 12, 1, "1", kAmber},
    {"CS_Routing2Off.png", kKeyOff, 13, 12, 1, "2", kAmber},
    {"CS_Routing2track.png", kKeyPressed, 13, 12, 1, "2", kAmber},
    {"CS_Routing2On.png", kKeyOn, 13, 12, 1, "2", kAmber},
    {"CS_Routing3Off.png", kKeyOff, 13, 12, 1, "3", kAmber},
    {"CS_Routing3track.png", kKeyPressed, 13, 12, 1, "3", kAmber},
    {"CS_Routing3On.png", kKeyOn, 13, 12, 1, "3", kAmber},
    {"CS_Routing4Off.png", kKeyOff, 13, 12, 1, "4", kAmber},
    {"CS_Routing4track.png", kKeyPressed, 13, 12, 1, "4", kAmber},
    {"CS_Routing4On.png", kKeyOn, 13, 12, 1, "4", kAmber},
    {"CS_Routing5Off.png", kKeyOff, 13, 12, 1, "5", kAmber},
    {"CS_Routing5track.png", kKeyPressed, 13, 12, 1, "5", kAmber},
    {"CS_Routing5On.png", kKeyOn, 13, 12, 1, "5", kAmber},
    {"CS_Routing6Off.png", kKeyOff, 13, 12, 1, "6", kAmber},
    {"CS_Routing6track.png", kKeyPressed, 13, 12, 1, "6", kAmber},
    {"CS_Routing6On.png", kKeyOn, 13, 12, 1, "6", kAmber},
    {"CS_Routing7Off.png", kKeyOff, 13, 12, 1, "7", kAmber},
    {"CS_Routing7track.png", kKeyPressed, 13, 12, 1, "7", kAmber},
    {"CS_Routing7On.png", kKeyOn, 13, 12, 1, "7", kAmber},
    {"CS_Routing8Off.png", kKeyOff, 13, 12, 1, "8", kAmber},
    {"CS_Routing8track.png", kKeyPressed, 13, 12, 1, "8", kAmber},
    {"CS_Routing8On.png", kKeyOn, 13, 12, 1, "8", kAmber},
    {"LY_RLOff.png", kKeyOff, 13, 12, 1, "L", kCyan},
    {"LY_RLDown.png", kKeyPressed, 13, 12, 1, "L", kCyan},
    {"LY_RLOn.png", kKeyOn, 13, 12, 1, "L", kCyan},
    {"LY_RROff.png", kKeyOff, 13, 12, 1, "R", kCyan},
    {"LY_RRDown.png", kKeyPressed, 13, 12, 1, "R", kCyan},
    {"LY_RROn.png", kKeyOn, 13, 12, 1, "R", kCyan},
    {"LY_RLsOff.png", kKeyOff, 13, 12, 1, "Ls", kCyan},
    {"LY_RLsDown.png", kKeyPressed, 13, 12, 1, "Ls", kCyan},
    {"LY_RLsOn.png", kKeyOn, 13, 12, 1, "Ls", kCyan},
    {"LY_RRsOff.png", kKeyOff, 13, 12, 1, "Rs", kCyan},
    {"LY_RRsDown.png", kKeyPressed, 13, 12, 1, "Rs", kCyan},
    {"LY_RRsOn.png", kKeyOn, 13, 12, 1, "Rs", kCyan},
    {"LY_RCOff.png", kKeyOff, 13, 12, 1, "C", kCyan},
    {"LY_RCDown.png", kKeyPressed, 13, 12, 1, "C", kCyan},
    {"LY_RCOn.png", kKeyOn, 13, 12, 1, "C", kCyan},
    {"LY_RBsOff.png", kKeyOff, 13, 12, 1, "Bs", kCyan},
    {"LY_RBsDown.png", kKeyPressed, 13, 12, 1, "Bs", kCyan},
    {"LY_RBsOn.png", kKeyOn, 13, 12, 1, "Bs", kCyan},
    {"LY_RLfeOff.png", kKeyOff, 13, 12, 1, "LFE", kCyan},
    {"LY_RLfeDown.png", kKeyPressed, 13, 12, 1, "LFE", kCyan},
    {"LY_RLfeOn.png", kKeyOn, 13, 12, 1, "LFE", kCyan},
    {"LY_RSOff.png", kKeyOff, 13, 12, 1, "S", kCyan},
    {"LY_RSDown.png", kKeyPressed, 13, 12, 1, "S", kCyan},
    {"LY_RSOn.png", kKeyOn, 13, 12, 1, "S", kCyan},

    // Meters: the fully lit level and gain-reduction bars (12 segments upright, 32 lying), the
    // channel strip's gate lamp, the frame strips of the add-on effects' meters, and the grounds
    // of the dynamics curves and the EQ response.
    {"CS_MeterLevel.png", kMeter, 6, 96, 1, "", 0},
    {"CS_MeterGR.png", kMeter, 6, 96, 1, "", 0},
    {"SC_MeterLevel32.png", kMeter, 128, 6, 1, "", 0},
    {"CS_GTOff.png", kLampStrip, 9, 9, 1, "", 0x3A3C40},
    {"CS_GTGreen.png", kLampStrip, 9, 9, 1, "", 0x40D060},
    {"CS_GTRed.png", kLampStrip, 9, 9, 1, "", kRed},
    {"fx_meter12.png", kMeter, 8, 60, 12, "", 0},
    {"fx_meter20.png", kMeter, 8, 80, 20, "", 0},
    {"SC_DynCurveBack.png", kPicture, 91, 91, 1, "", 0x1C2230},
    {"CS_EQCurveBack.png", kPicture, 128, 50, 1, "", 0x1C2230},

    // The host's pictures of the plug-in, named to it by the editor object's services.
    {"kr7310_01.png", kLabel, 64, 64, 1, "KR7310", 0},
    {"kr7310_02.png", kLabel, 64, 64, 1, "EDITOR", 0},
    // The editor icon of the about box.
    {"kr7310_32_256.png", kPicture, 32, 32, 1, "KR", kBlue},
};

} // namespace

std::span<const TImageSpec> CImageLibrary::builtInManifest() { return kManifest; }
