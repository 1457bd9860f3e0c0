// Labels, output fields and the label that names a control, from a dialog template.
#include "DialogLabels.h"

namespace {
// The bits of a static's style that say what kind of static it is (SS_TYPEMASK).
constexpr DWORD kStaticTypeMask = 0x1F;

// Masked first, because style also carries bits outside the type, which would spoil a plain
// comparison.
bool IsIcon(const ControlTemplate& control) { return (control.style & kStaticTypeMask) == SS_ICON; }

int Bottom(const ControlTemplate& control) { return control.y + control.cy; }

// Touching counts as above. The horizontal ranges are half-open: a label at x 10 with cx 20
// overlaps a control at x 29, but not one at x 30.
bool Above(const ControlTemplate& label, const ControlTemplate& control) {
    return Bottom(label) <= control.y && label.x < control.x + control.cx && control.x < label.x + label.cx;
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
    const ControlTemplate* nearest = nullptr;
    // The lowest bottom edge wins; the strict comparison keeps the earlier label in template order
    // when two end at the same height.
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& candidate = dialogTemplate.controls[i];
        if (IsTemplateLabel(candidate) && Above(candidate, control) &&
            (nearest == nullptr || Bottom(candidate) > Bottom(*nearest)))
            nearest = &candidate;
    }
    return nearest;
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
