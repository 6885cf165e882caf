# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What tests/wine/run needs to look at the installer and what it leaves
# behind as Windows shows it: the Uninstall entry, the installer's own
# resources and signatures, and command lines given as Windows gives them.
# Sourced by tests/wine/run, which sets WINEPREFIX, drive_c, here and tools;
# the sections under tests/wine/sections/ use it.

# shellcheck disable=SC2154 # drive_c and OMIKUJI_TMP come from tests/wine/run.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\omikuji'
# shellcheck disable=SC2034 # tests/wine/run reads it.
vendor_key='Software\The omikuji developers'

# wine_command CODEPAGE LINE: runs LINE as one command line, the way a
# shortcut or an uninstall tool starts the registry's QuietUninstallString:
# wine quotes each argument that holds a space, and NSIS reads neither /D=
# nor _?= quoted. cmd reads its batch file in the system's OEM code page
# (CP437 in C.UTF-8, CP932 in Japanese). Returns LINE's status.
wine_command() {
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$2" | iconv -f UTF-8 -t "$1" >"$drive_c/command.bat" || return 125
    wine cmd /c 'C:\command.bat' </dev/null >/dev/null 2>&1
}

# uninstall_entry HIVE: prints the Uninstall entry's values in HIVE (HKLM or
# HKCU), one "name=type:value" a line; nothing when there is none.
uninstall_entry() {
    local out=$OMIKUJI_TMP/entry.reg
    rm -f "$out"
    wine reg export "$1\\$uninstall_key" 'C:\entry.reg' /y </dev/null >/dev/null 2>&1 || return 0
    mv "$drive_c/entry.reg" "$out"
    python3 - "$out" <<'PY'
import re, sys
text = open(sys.argv[1], "rb").read().decode("utf-16")
for line in text.splitlines():
    m = re.match(r'^"([^"]+)"=(.*)$', line)
    if not m:
        continue
    name, value = m.groups()
    if value.startswith('"'):
        print(f"{name}=sz:" + value[1:-1].replace('\\"', '"').replace("\\\\", "\\"))
    elif value.startswith("dword:"):
        print(f"{name}=dword:{int(value[6:], 16)}")
    else:
        print(f"{name}=other:{value}")
PY
}

# entry_value ENTRY NAME: the "type:value" of NAME in uninstall_entry's
# output.
entry_value() { sed -n "s/^$2=//p" <<<"$1"; }

# uninstall_entry_is HIVE FOLDER HOMEPAGE: the entry in HIVE describes the
# install in FOLDER (a Windows path) as Windows' list of programs reads it.
uninstall_entry_is() {
    local entry folder=$2 homepage=$3 size unix_folder
    entry=$(uninstall_entry "$1")
    unix_folder=$(winepath -u "$folder" 2>/dev/null)
    size=$(du -sk --apparent-size "$unix_folder" | cut -f1)
    python3 - "$folder" "$homepage" "$size" "$entry" <<'PY'
import sys
folder, homepage, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
entry = dict(line.split("=", 1) for line in sys.argv[4].splitlines() if "=" in line)
want = {
    "DisplayName": "sz:おみくじ 1.0",
    "DisplayVersion": "sz:1.0",
    "Publisher": "sz:The omikuji developers",
    "DisplayIcon": f"sz:{folder}\\omikuji.exe",
    "InstallLocation": f"sz:{folder}",
    "UninstallString": f'sz:"{folder}\\Uninstall.exe"',
    "QuietUninstallString": f'sz:"{folder}\\Uninstall.exe" /S _?={folder}',
    "NoModify": "dword:1",
    "NoRepair": "dword:1",
}
if homepage:
    want["URLInfoAbout"] = want["HelpLink"] = f"sz:{homepage}"
bad = [f"{k}: {entry.get(k)!r}, not {v!r}" for k, v in want.items() if entry.get(k) != v]
bad += [f"{k} is set" for k in ("URLInfoAbout", "HelpLink") if not homepage and k in entry]
estimated = entry.get("EstimatedSize", "")
# The folder's size in KB, within a few percent (du counts whole KB a file).
if not estimated.startswith("dword:") or abs(int(estimated[6:]) - size) > size * 0.03:
    bad.append(f"EstimatedSize {estimated!r}, the folder holds {size} KB")
for line in bad:
    print("  " + line, file=sys.stderr)
sys.exit(1 if bad else 0)
PY
}

# quiet_uninstall HIVE CODEPAGE FOLDER: runs the QuietUninstallString of
# the Uninstall entry in HIVE as wine_command runs it, in CODEPAGE, and waits
# for FOLDER to be gone, ten seconds at the most. Sets quiet to the string as
# the entry holds it and status to the command's exit status.
# shellcheck disable=SC2034 # the sections read quiet and status.
quiet_uninstall() {
    quiet=$(entry_value "$(uninstall_entry "$1")" QuietUninstallString)
    status=0
    wine_command "$2" "${quiet#sz:}" || status=$?
    wineserver -w
    for ((i = 0; i < 100; i++)); do
        [[ -e $3 ]] || break
        sleep 0.1
    done
}

# files_under DIR: the files under DIR, one path a line, relative and sorted.
files_under() { (cd "$1" && find . -type f | sort); }

# no_key HIVE\KEY: the key does not exist.
no_key() { ! wine reg query "$1" </dev/null >/dev/null 2>&1; }

# The Start menu folder of all users (ALL) or of the user (USER).
start_menu() {
    case $1 in
        all) echo "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/おみくじ" ;;
        user) echo "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/おみくじ" ;;
    esac
}

# shortcuts_are FOLDER NAME...: FOLDER holds exactly the shortcuts NAME...
shortcuts_are() {
    local folder=$1
    shift
    diff <(cd "$folder" 2>/dev/null && find . -maxdepth 1 -name '*.lnk' | sed 's|^\./||' | sort) \
        <(printf '%s\n' "$@" | sort) >&2
}

# licence_is_ours FILE: the installed licence carries our copyright line, not
# the template's, and ends its lines with CRLF alone.
licence_is_ours() {
    python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
lines = data.split(b"\r\n")
ok = (b"Copyright (c) 2026 The omikuji developers\r\n" in data and b"<year>" not in data
      and all(b"\n" not in line and b"\r" not in line for line in lines) and data.endswith(b"\r\n"))
sys.exit(0 if ok else 1)
PY
}

# installer_resources_ok FILE: the installer has a version resource in
# Japanese and one in English, each naming the product, its version and
# copyright and describing the installer in its language, and a manifest that
# declares it DPI-aware.
installer_resources_ok() {
    local dir=$OMIKUJI_TMP/resources
    rm -rf "$dir"
    mkdir -p "$dir"
    wrestool -x --raw --type=16 --language=1041 -o "$dir/ja" "$1" 2>/dev/null &&
        wrestool -x --raw --type=16 --language=1033 -o "$dir/en" "$1" 2>/dev/null &&
        wrestool -x --raw --type=24 -o "$dir/manifest" "$1" 2>/dev/null &&
        python3 - "$dir" <<'PY'
import re, struct, sys
bad = []
for language, description in (("ja", "おみくじ セットアップ"), ("en", "おみくじ Setup")):
    data = open(f"{sys.argv[1]}/{language}", "rb").read()
    text = data.decode("utf-16-le", "replace")
    for name, value in (("ProductName", "おみくじ"), ("ProductVersion", "1.0"), ("FileVersion", "1.0"),
                        ("CompanyName", "The omikuji developers"),
                        ("LegalCopyright", "Copyright (c) 2026 The omikuji developers"),
                        ("FileDescription", description)):
        if not re.search(name + r"\x00*" + re.escape(value) + "\x00", text):
            bad.append(f"{language}: {name} is not {value!r}")
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0 or struct.unpack_from("<II", data, at + 8) != (0x00010000, 0):
        bad.append(f"{language}: the fixed file version is not 1.0.0.0")
manifest = open(f"{sys.argv[1]}/manifest", "rb").read().decode("utf-8", "replace")
if not re.search(r"<dpiAware[^>]*>\s*true\s*</dpiAware>", manifest):
    bad.append("the manifest does not declare dpiAware true")
for line in bad:
    print("  " + line, file=sys.stderr)
sys.exit(1 if bad else 0)
PY
}

# signed_by CA FILE: FILE carries an Authenticode signature that verifies
# against the certificate CA.
signed_by() { osslsigncode verify -CAfile "$1" -in "$2" >"$OMIKUJI_TMP/verify.txt" 2>&1; }

# The installer's window, its title in the language it runs in.
setup_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^おみくじ (セットアップ|Setup) *\$" 2>/dev/null | head -n 1
}

# setup_page WINDOW SHOT: waits for a page to settle and grabs it.
setup_page() {
    sleep 1.5
    import -window "$1" "$2"
}
