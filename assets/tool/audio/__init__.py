"""How a sound recipe becomes an MP3: `score` and `sources` make the samples, and `master` finishes them."""
