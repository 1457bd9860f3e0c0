// The basic types of Windows' interfaces as both the framework and the INI store use them, and
// the path separator. This is the one file that asks which system it is compiled for: DWORD is
// the system's own where there is one, a function of the system's DLLs is declared in its form,
// and a directory and a file name are joined by the system's separator.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned int UINT;
typedef long LONG;
#ifdef _WIN32
typedef unsigned long DWORD;
#define AFX_SYSTEM_FUNCTION(type) __declspec(dllimport) type __stdcall
constexpr char kPathSeparator = '\\';
// Every character that ends a folder's name in a path.
constexpr const char* kPathSeparators = "\\/";
#else
typedef unsigned int DWORD;
#define AFX_SYSTEM_FUNCTION(type) type
constexpr char kPathSeparator = '/';
constexpr const char* kPathSeparators = "/";
#endif
typedef char* LPSTR;
typedef const char* LPCSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
