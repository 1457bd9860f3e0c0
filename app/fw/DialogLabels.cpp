// Labels, output fields and the label that names a control, from a dialog template.
#include "DialogLabels.h"

namespace {
// The bits of a static's style that say what kind of static it is (SS_TYPEMASK).
constexpr DWORD kStaticTypeMask = 0x1F;

// Masked first, because style also carries bits outside the type, which would spoil a plain
// comparison.
bool IsIcon(const ControlTemplate& control) { return (control.style & kStaticTypeMask) == SS_ICON; }

int Bottom(const ControlTemplate& control) { return control.y + control.cy; }

bool Above(const ControlTemplate& label, const ControlTemplate& control) {
    return Bottom(label) <= control.y && label.x < control.x + control.cx && control.x < label.x + label.cx;
}

// On the control's line, ending where it begins or before.
bool LeftOf(const ControlTemplate& label, const ControlTemplate& control) {
    return label.x + label.cx <= control.x && label.y < Bottom(control) && control.y < Bottom(label);
}

// The label for which isNearer(candidate, best so far) holds against every other one that
// stands where `placed` says, or nullptr.
template <class Placed, class Nearer>
const ControlTemplate* NearestLabel(const DialogTemplate& dialogTemplate, const ControlTemplate& control, Placed placed,
                                    Nearer isNearer) {
    const ControlTemplate* nearest = nullptr;
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& candidate = dialogTemplate.controls[i];
        if (IsTemplateLabel(candidate) && placed(candidate, control) &&
            (nearest == nullptr || isNearer(candidate, *nearest)))
            nearest = &candidate;
    }
    return nearest;
}
}  // namespace

bool IsTemplateLabel(const ControlTemplate& control) {
    return control.kind == ControlKind::Static && control.id == IDC_STATIC && control.text != nullptr &&
           !IsIcon(control);
}

bool IsOutputField(const ControlTemplate& control) {
    return control.kind == ControlKind::Static && control.id != IDC_STATIC && !IsIcon(control);
}

const ControlTemplate* NamingLabel(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
    if (IsTemplateLabel(control) || control.kind == ControlKind::Button)
        return nullptr;
    const ControlTemplate* above = NearestLabel(dialogTemplate, control, Above,
                                                [](const auto& a, const auto& b) { return Bottom(a) > Bottom(b); });
    if (above != nullptr)
        return above;
    return NearestLabel(dialogTemplate, control, LeftOf,
                        [](const auto& a, const auto& b) { return a.x + a.cx > b.x + b.cx; });
}

CString ReadableLabel(LPCSTR text) {
    CString readable;
    for (LPCSTR p = text; p != nullptr && *p != '\0'; ++p) {
        // Skips the mark and keeps what follows: "&Name" gives "Name", "A&&B" gives "A&B". A mark
        // at the very end is dropped, and the break keeps ++p from passing the terminator.
        if (*p == '&' && *++p == '\0')
            break;
        readable += *p;
    }
    return readable;
}
