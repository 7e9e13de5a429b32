// How the field and the button take their keys: subclass procedures that
// hand Enter, typed characters and pastes to the form (the reference data
// of the subclass is the TFormMain).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// EditFr's: every typed character passes TFormMain::EditFrKeyPress; a paste
// keeps the clipboard's first line.
LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR reference);

// BpCalcule's: Enter clicks it, the arrows move the focus.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR reference);

// Puts the focus in a control as the dialog manager does on Tab: a field
// gets its whole text selected.
void FocusControl(HWND control);
