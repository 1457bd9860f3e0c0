// The basic types of Windows' interfaces as both the framework and the INI store use them, and
// the path separator. This is the one file that asks which system it is compiled for: DWORD is
// the system's own where there is one, a function of the system's DLLs is declared in its form,
// a directory and a file name are joined by the system's separator, and the local time of day
// comes from the C library's reentrant call of each system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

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
// The local calendar time of t; false when the C library cannot tell it.
inline bool LocalCalendarTime(std::time_t t, std::tm& local) { return localtime_s(&local, &t) == 0; }
#else
typedef unsigned int DWORD;
#define AFX_SYSTEM_FUNCTION(type) type
constexpr char kPathSeparator = '/';
constexpr const char* kPathSeparators = "/";
inline bool LocalCalendarTime(std::time_t t, std::tm& local) { return localtime_r(&t, &local) != nullptr; }
#endif
typedef char* LPSTR;
typedef const char* LPCSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
