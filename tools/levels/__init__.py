"""One generator per checkpoint level: <Dir>.py with write(out, lang) returning the tool icons it
names. gen_checkpoint_assets imports them in name order after the shared checkpoint assets."""
