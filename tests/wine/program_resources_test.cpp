// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// What Windows reads from the program's file before it runs it: the
// manifest the loader activates, and the version resource that Explorer and
// Task Manager show, in English and in Japanese.
#include "omikuji/facts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Inspects the resources of the program's file without running it. versionInfo() loads the whole
// version resource into a buffer, and value() looks up single strings inside it. The manifest is
// checked twice: Windows builds an activation context from it, then its text is searched for the
// settings the program relies on. The empty literal in front makes the macro's narrow literal a
// wide one.
const wchar_t* const kProgram = L"" OMIKUJI_PROGRAM;

// Empty when the file has no version resource or it cannot be read, so callers test for that
// before any query.
std::vector<char> versionInfo()
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(kProgram, 0, size, data.data()))
        data.clear();
    return data;
}

// Block "040904B0" and name "FileVersion" query \StringFileInfo\040904B0\FileVersion.
// VerQueryValueW returns a pointer into info, and the text is copied out of it. A missing string
// comes back empty and fails the caller's comparison.
std::wstring value(std::vector<char>& info, const std::wstring& block, const wchar_t* name)
{
    void* text = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &text, &length) || length == 0)
        return {};
    return static_cast<const wchar_t*>(text);
}

TEST(ProgramResources, TheVersionSpeaksEnglishAndJapanese)
{
    std::vector<char> info = versionInfo();
    ASSERT_FALSE(info.empty()) << "no version resource";

    // Matches an entry of the Translation array: two 16-bit words, language first.
    struct Language {
        WORD language, codePage;
    };
    Language* languages = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&languages), &length));
    std::vector<std::pair<WORD, WORD>> listed;
    // For this binary value the length counts bytes: two languages give 8 / 4 = 2 entries.
    for (UINT i = 0; i < length / sizeof(Language); ++i)
        listed.emplace_back(languages[i].language, languages[i].codePage);
    // The order counts too. Each pair names a string block in hexadecimal: 1200 is 0x04B0, so
    // 0x0409 with 1200 is block 040904B0.
    EXPECT_EQ(listed, (std::vector<std::pair<WORD, WORD>>{{0x0409, 1200}, {0x0411, 1200}}));

    const struct {
        const wchar_t* block;
        const wchar_t* description;
        const wchar_t* product;
    } blocks[] = {
        {L"040904B0", L"omikuji, a Japanese fortune-slip drawer", L"omikuji"},
        // What Task Manager shows on a Japanese system.
        {L"041104B0", L"\u304a\u307f\u304f\u3058", L"\u304a\u307f\u304f\u3058"},
    };
    for (const auto& b : blocks) {
        // Block names are eight ASCII characters, so narrowing them one by one loses nothing.
        SCOPED_TRACE(testing::Message() << "block " << std::string(b.block, b.block + 8));
        EXPECT_EQ(value(info, b.block, L"FileDescription"), b.description);
        EXPECT_EQ(value(info, b.block, L"ProductName"), b.product);
        EXPECT_EQ(value(info, b.block, L"FileVersion"), L"" OMIKUJI_VERSION);
        EXPECT_EQ(value(info, b.block, L"OriginalFilename"), L"omikuji.exe");
    }
}

std::string manifest()
{
    // Mapped as data, the program runs no code and its imports are not resolved.
    HMODULE module = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return {};
    std::string text;
    // Resource type 24 is RT_MANIFEST, and ID 1 is the one Windows uses for an executable's own
    // manifest.
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        // The resource carries no terminator, so its length comes from SizeofResource. The copy
        // must be made before FreeLibrary() unmaps the bytes.
        text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

// The loader activates the manifest as it starts the program: one it cannot
// read, or a dependency it cannot find, stops the program before main().
TEST(ProgramResources, TheManifestIsOneTheLoaderActivates)
{
    ACTCTXW context{};
    context.cbSize = sizeof context;
    // Without this flag lpResourceName is ignored.
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = kProgram;
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE activation = CreateActCtxW(&context);
    // CreateActCtxW signals failure with INVALID_HANDLE_VALUE, not null.
    ASSERT_NE(activation, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    ReleaseActCtx(activation);

    const std::string text = manifest();
    ASSERT_FALSE(text.empty());
    // The search is literal: a change of spacing, quotes or attribute order in the manifest fails
    // it even if the meaning stays.
    for (const char* part :
        {
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
            "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
            "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
            "level=\"asInvoker\"",
        })
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
