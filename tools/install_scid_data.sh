#!/bin/sh
# Installs the ECO classification the book builder reads (/usr/share/scid/data/scid.eco), from
# Debian's scid-data package. Only the book builder needs it; the engine's build and tests do not.
set -e
apt-get update
apt-get install -y scid-data
test -r /usr/share/scid/data/scid.eco
