velmor_embed_sources(pages/pages.txt)
