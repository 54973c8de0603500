#!/usr/bin/env bash
# Installs, idempotently, every Debian package that building, running and testing
# Velmora 2012 needs. Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev
  libgtk-3-dev  # the toolkit's and its main loop's own interfaces (dialogs, signals)
  wx3.2-i18n
  libssl-dev libexpat1-dev zlib1g-dev
  gsoap libgsoap-dev openssl
  libxml2-dev libxmlsec1-dev libxmlsec1-openssl
  bison flex
  xvfb xauth libxtst-dev
  libsm-dev libice-dev  # the desktop session manager's protocol (logout handshake)
  poppler-utils  # pdftotext: the walk that reads a return printed to a PDF
  openbox
  locales
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: root is needed to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal separator is "," for the locale-independence tests.
if ! locale -a 2>/dev/null | grep -qi '^nl_NL\.utf8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *\(nl_NL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^nl_NL.UTF-8 UTF-8' /etc/locale.gen || echo 'nl_NL.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  else
    echo "install-deps: nl_NL.UTF-8 locale missing; locale tests will be skipped" >&2
  fi
fi
