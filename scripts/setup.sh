#!/usr/bin/env bash
# Installs the Debian packages and the locales that building and testing need.
# As root it installs what is missing; otherwise it prints the one line to run.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  locales fonts-noto-cjk fonts-ipafont-gothic
  xvfb xauth
  openbox x11-utils xdotool wmctrl
  librsvg2-bin dpkg-dev lintian desktop-file-utils appstream man-db
  clang-14 libclang-rt-14-dev
  valgrind hyperfine miller time
  python3 python3-icalendar python3-numpy python3-pandas python3-dask python3-distributed python3-pytest
  chromium poppler-utils libxml2-utils python3-html5lib python3-pil
  g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis icoutils unzip
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

# ja_JP.UTF-8 is the users' locale; ja_JP.eucJP, a locale in a character set
# other than UTF-8, shows that dates come out in UTF-8 whatever the locale's.
locales=("ja_JP UTF-8 ja_JP.UTF-8" "ja_JP EUC-JP ja_JP.eucJP")
missing_locales=()
for entry in "${locales[@]}"; do
  read -r _ _ name <<<"$entry"
  # locale -a writes the character set's name in lower case, its dash dropped.
  listed=$(tr -d - <<<"${name,,}")
  locale -a 2>/dev/null | tr -d - | grep -qix "$listed" || missing_locales+=("$entry")
done

if [[ ${#missing[@]} -eq 0 && ${#missing_locales[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing set-up. Run once as root:" >&2
  line="apt-get update && apt-get install -y ${missing[*]:-locales}"
  for entry in "${missing_locales[@]}"; do
    read -r source charmap name <<<"$entry"
    line+=" && localedef -i $source -f $charmap $name"
  done
  echo "  sudo sh -c '$line'" >&2
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for entry in "${missing_locales[@]}"; do
  read -r source charmap name <<<"$entry"
  echo "Generating the $name locale"
  localedef -i "$source" -f "$charmap" "$name"
done
