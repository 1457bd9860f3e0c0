// CEdit: edit boxes (and the winner field, whose only use is its window text).
#pragma once

#include "CWnd.h"

class CEdit : public CWnd {};
