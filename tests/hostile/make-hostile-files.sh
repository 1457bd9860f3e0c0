#!/usr/bin/env bash
# Writes the hostile list files, each as tablespin.ini in a directory of its own under the
# given directory, beside a normal list file as the control. The noise is the same on every
# run (AES-CTR over zeros with a fixed key), so a finding can be reproduced byte for byte.
# Usage: make-hostile-files.sh DIRECTORY   (needs about 425 MB free there)
set -euo pipefail
out=${1:?usage: make-hostile-files.sh DIRECTORY}

# Pseudo-random bytes, the same stream every time: noise N writes the first N bytes.
noise() {
  openssl enc -aes-128-ctr -K 7461626c657370696e2d686f7374696c -iv 0 -nosalt -in /dev/zero 2>/dev/null |
    head -c "$1" || true  # head closes the pipe early; openssl's broken pipe is expected
}

case_dir() { mkdir -p "$out/$1" && echo "$out/$1"; }

# The control: two names.
printf '[Restaurants]\nItems=Deli,Noodle Bar\n' > "$(case_dir normal)/tablespin.ini"
# 300 MB of noise: line ends, NULs and brackets at random.
noise 300M > "$(case_dir noise)/tablespin.ini"
# 100 MB of NUL bytes and nothing else.
head -c 100M /dev/zero > "$(case_dir nul)/tablespin.ini"
# The Items line itself 1 MB long: only the first name, cut short, fits the reader's block;
# the names after the cut never arrive.
{
  printf '[Restaurants]\nItems='
  head -c 1M /dev/zero | tr '\0' 'x'
  printf ',Deli,Noodle Bar\n'
} > "$(case_dir one-mb-line)/tablespin.ini"
# 20 MB that open like the section but hold no line end at all: one endless line.
{
  printf '[Restaurants] Items=Deli,Noodle Bar '
  noise 30M | tr -d '\r\n' | head -c 20M || true
} > "$(case_dir no-newline)/tablespin.ini"
# 8 GB that hold nothing: a sparse file, which costs no disk space to make.
truncate -s 8G "$(case_dir sparse)/tablespin.ini"
# A list behind 1.5 MB of another section's keys: a hand-made file whose list is read all the same.
{
  printf '[Other]\n'
  for ((i = 0; i < 40000; i++)); do printf 'key%05d=a value of the other section\n' "$i"; done
  printf '[Restaurants]\nItems=Deli,Noodle Bar\n'
} > "$(case_dir late-section)/tablespin.ini"
# The list file's name taken by a directory.
mkdir -p "$(case_dir directory)/tablespin.ini"
