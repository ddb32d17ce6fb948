#pragma once
// The plug-in's fixed identities: its two creatable classes, the host's plug-in key and the
// console model name every class name, page title and registry entry is made from. The class
// identifiers never change: registries and host projects carry them.

#include "platform/com/ComBase.h"

// The editor object; also the class of the state the host keeps in its project.
inline constexpr CLSID CLSID_KR7310Editor{0xADBC94B5, 0x465F, 0x4D8B, {0x95, 0x1D, 0xF6, 0x54, 0x63, 0x2C, 0xF1, 0x44}};
// The editor object's one property page.
inline constexpr CLSID CLSID_KR7310PropertyPage{
    0x074DA947, 0x1FD4, 0x464A, {0x9B, 0x87, 0x4A, 0x6F, 0x4D, 0xE1, 0xFE, 0xEC}};

inline constexpr char16_t kModelName[] = u"KR7310";

// The host's type code for an editor plug-in.
inline constexpr DWORD kHostPluginType = 0x1802;
inline constexpr char16_t kHostPluginKey[] = u"Software\\Vornik\\HX2\\Plugins";
inline constexpr char16_t kHostKeyType[] = u"HX2_KEY_TYPE";
inline constexpr char16_t kHostKeyPluginName[] = u"HX2_KEY_PLUGIN_NAME";
