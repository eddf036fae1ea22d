#!/usr/bin/env bash
# Every include between folders must follow the layer picture in README.md ("Layers").
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 scripts/layers/check_layers.py
